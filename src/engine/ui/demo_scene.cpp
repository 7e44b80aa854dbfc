#include "engine/ui/demo_scene.h"

#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/format.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_root.h"

namespace engine::ui {

namespace {
constexpr const char* kFont = "Font/NanumGothicBold";

Sprite* AddSprite(GameObject* parent, const char* sprite, Vec3 pos, int w, int h, Color c, int depth) {
  // The object is named after its picture.
  GameObject* g = GameObject::Create(sprite, parent);
  g->SetLocalPosition(pos);
  auto* s = g->AddComponent<Sprite>();
  s->SetAtlas("Demo");
  s->SetSpriteName(sprite);
  s->SetDimensions(w, h);
  s->SetColor(c);
  s->SetDepth(depth);
  return s;
}

Label* AddLabel(GameObject* parent, const char* name, Vec3 pos, std::string text, int size, int width, int depth) {
  GameObject* g = GameObject::Create(name, parent);
  g->SetLocalPosition(pos);
  auto* l = g->AddComponent<Label>();
  l->SetFont(kFont);
  l->SetFontSize(size);
  l->SetOverflow(Overflow::ResizeHeight);
  l->SetWidth(width);
  l->SetText(std::move(text));
  l->SetDepth(depth);
  return l;
}
}  // namespace

void BuildDemoScene() {
  GameObject* root = GameObject::Create("UIRoot");
  root->AddComponent<UIRoot>();

  // Back panel: the first band, behind everything.
  GameObject* back = GameObject::Create("BackPanel", root);
  back->AddComponent<Panel>()->SetDepth(0);
  AddSprite(back, "Background", {0, 0, 0}, 720, 1280, Color::FromHex(0x28303C), 0);
  AddLabel(back, "Languages", {0, 480, 0}, kDemoLanguages, 40, 640, 1)->SetColor(Color::FromHex(0xFFFFFF));
  AddLabel(back, "Codes", {0, 380, 0}, "[FFD040]Gold[-] and [60C0FF]codes[-] inline", 30, 640, 1);

  // Two panels that overlap: the second is in a later band and covers the first.
  GameObject* a = GameObject::Create("PanelA", root);
  a->AddComponent<Panel>()->SetDepth(1);
  AddSprite(a, "CardA", {-90, 60, 0}, 380, 300, Color::FromHex(0x3C78C8), 0);
  AddLabel(a, "CardALabel", {-90, 150, 0}, "Panel A (depth 1)", 28, 340, 1);

  GameObject* b = GameObject::Create("PanelB", root);
  auto* pb = b->AddComponent<Panel>();
  pb->SetDepth(0);
  pb->SetStartingRenderQueue(3501);
  AddSprite(b, "Placeholder", {90, -60, 0}, 380, 300, Color::FromHex(0xC85050, 0.9f), 0);
  AddLabel(b, "CardBLabel", {90, -150, 0}, "Panel B (queue 3501)", 28, 340, 1);

  // A button that counts its clicks.
  Sprite* buttonSprite = AddSprite(b, "Button", {0, -380, 0}, 300, 96, Color::FromHex(0x50A050), 2);
  Label* caption = AddLabel(buttonSprite->gameObject(), "Caption", {0, 0, 0}, "Clicks: 0", 32, 280, 3);
  caption->SetOverflow(Overflow::ShrinkContent);
  caption->SetHeight(60);
  auto* button = buttonSprite->gameObject()->AddComponent<Button>();
  auto count = std::make_shared<int>(0);
  Handle<Label> captionHandle(caption);
  button->onClick.Add([count, captionHandle] {
    if (Label* l = captionHandle.get()) l->SetText(Format("Clicks: {0:#,##0}", ++*count));
  });
}

}  // namespace engine::ui
