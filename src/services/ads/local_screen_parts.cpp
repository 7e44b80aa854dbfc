#include "services/ads/local_screen_parts.h"

#include "engine/ui/box_collider.h"
#include "engine/ui/button.h"
#include "engine/ui/panel.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/widget.h"

namespace OrvAds::local_screen {

namespace {
constexpr const char* kFont = "Font/NanumGothicBold";
constexpr int kWidth = static_cast<int>(engine::ui::kDesignWidth);
constexpr int kHeight = static_cast<int>(engine::ui::kDesignHeight);
}  // namespace

engine::GameObject* MakeRoot(const char* name) {
  engine::GameObject* root = engine::GameObject::Create(name);
  root->AddComponent<engine::ui::UIRoot>();
  engine::GameObject::DontDestroyOnLoad(root);
  return root;
}

engine::GameObject* AddPanel(const char* name, engine::GameObject* parent, int depth) {
  engine::GameObject* g = engine::GameObject::Create(name, parent);
  auto* panel = g->AddComponent<engine::ui::Panel>();
  panel->SetStartingRenderQueue(kRenderQueue);
  panel->SetDepth(depth);
  return g;
}

engine::GameObject* AddFullScreen(const char* name, const char* picture, engine::GameObject* root, int depth) {
  engine::GameObject* full = AddPanel(name, root, depth);
  AddSprite(full, "Back", picture, {0, 0, 0}, kWidth, kHeight, 0);
  full->AddComponent<engine::ui::Widget>()->SetDimensions(kWidth, kHeight);
  full->AddComponent<engine::ui::BoxCollider>();
  full->SetActive(false);
  return full;
}

engine::ui::Sprite* AddSprite(engine::GameObject* parent, const char* name, const char* picture, engine::Vec3 pos,
                              int w, int h, int depth) {
  engine::GameObject* g = engine::GameObject::Create(name, parent);
  g->SetLocalPosition(pos);
  auto* s = g->AddComponent<engine::ui::Sprite>();
  s->SetAtlas("Popup");
  s->SetSpriteName(picture);
  s->SetDimensions(w, h);
  s->SetDepth(depth);
  return s;
}

engine::ui::Label* AddLabel(engine::GameObject* parent, const char* name, engine::Vec3 pos, std::string text, int size,
                            int width, int depth) {
  engine::GameObject* g = engine::GameObject::Create(name, parent);
  g->SetLocalPosition(pos);
  auto* l = g->AddComponent<engine::ui::Label>();
  l->SetFont(kFont);
  l->SetFontSize(size);
  l->SetOverflow(engine::ui::Overflow::ResizeHeight);
  l->SetWidth(width);
  l->SetText(std::move(text));
  l->SetDepth(depth);
  return l;
}

engine::ui::Label* AddButton(engine::GameObject* parent, const char* name, const char* picture,
                             const std::string& caption, engine::Vec3 pos, int w, int h,
                             std::function<void()> onClick) {
  engine::ui::Sprite* sprite = AddSprite(parent, name, picture, pos, w, h, 3);
  engine::ui::Label* label = AddLabel(sprite->gameObject(), "Caption", {0, 0, 0}, caption, 34, w - 20, 4);
  label->SetOverflow(engine::ui::Overflow::ShrinkContent);
  label->SetHeight(h - 36);
  sprite->gameObject()->AddComponent<engine::ui::BoxCollider>();
  sprite->gameObject()->AddComponent<engine::ui::Button>()->onClick.Add(std::move(onClick));
  return label;
}

void SetText(const engine::Handle<engine::GameObject>& label, const std::string& text) {
  if (engine::GameObject* g = label.get())
    if (auto* l = g->GetComponent<engine::ui::Label>()) l->SetText(text);
}

bool IsShown(const engine::Handle<engine::GameObject>& panel) {
  const engine::GameObject* g = panel.get();
  return g && g->activeSelf();
}

}  // namespace OrvAds::local_screen
