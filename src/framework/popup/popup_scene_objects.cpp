/*
 * Builds, under the UI root, the fixed objects that popups need: dim, touch blocker, popup parent
 * and busy indicator. Their names are what other code finds them by, so a renamed object is no
 * longer found. The dim starts active but transparent, while the blocker and the indicator start
 * inactive.
 */
#include "framework/popup/popup_scene_objects.h"

#include "engine/ui/box_collider.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/widget.h"
#include "framework/popup/indicator.h"

namespace OrvPopup {

namespace {

constexpr int kScreenWidth = static_cast<int>(engine::ui::kDesignWidth);
constexpr int kScreenHeight = static_cast<int>(engine::ui::kDesignHeight);

engine::GameObject* WithPanel(const char* name, engine::GameObject* parent, int queue, int depth) {
  engine::GameObject* g = engine::GameObject::Create(name, parent);
  auto* panel = g->AddComponent<engine::ui::Panel>();
  panel->SetStartingRenderQueue(queue);
  panel->SetDepth(depth);
  return g;
}

// A full-screen area that takes every touch that reaches it.
void FullScreenTouchArea(engine::GameObject* g) {
  g->AddComponent<engine::ui::Widget>()->SetDimensions(kScreenWidth, kScreenHeight);
  g->AddComponent<engine::ui::BoxCollider>();
}

}  // namespace

engine::GameObject* CreatePopupSceneObjects(engine::GameObject* uiRoot) {
  engine::GameObject* dim = WithPanel("PopupBackground", uiRoot, kPopupBackgroundQueue, 0);
  auto* sprite = dim->AddComponent<engine::ui::Sprite>();
  sprite->SetAtlas("Popup");
  sprite->SetSpriteName("popup_dim");
  sprite->SetDimensions(kScreenWidth, kScreenHeight);
  sprite->SetColor(engine::Color::FromHex(0x000000, 0));

  // Depth 1 puts the blocker over the dim (depth 0) in the same queue. Both stay under the first
  // popup, which starts at queue 3501 and depth 15.
  engine::GameObject* blocker = WithPanel("TouchBlocking", uiRoot, kPopupBackgroundQueue, 1);
  FullScreenTouchArea(blocker);
  // Left active, it would take the touches of the screen before any popup is open.
  blocker->SetActive(false);

  engine::GameObject* parent = engine::GameObject::Create("PopupParent", uiRoot);

  // Queue 4500 lies above the toast band, which ends at 4050.
  engine::GameObject* busy = WithPanel(Indicator::kIndicatorObjectName, uiRoot, kIndicatorQueue, 0);
  FullScreenTouchArea(busy);
  engine::GameObject* spinner = engine::GameObject::Create("Spinner", busy);
  auto* spinnerSprite = spinner->AddComponent<engine::ui::Sprite>();
  spinnerSprite->SetAtlas("Popup");
  spinnerSprite->SetSpriteName("indicator");
  spinnerSprite->SetDimensions(120, 120);
  busy->SetActive(false);
  return parent;
}

}  // namespace OrvPopup
