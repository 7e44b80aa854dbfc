#include "battle/scene/scene_builder.h"

#include <utility>

#include "battle/game_main.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "framework/util/util.h"

namespace battle::scene {

using engine::GameObject;
using engine::Vec3;

Vec3 Ui(float x, float y) { return Util::UserToWidgetPosition({x, y, 0}); }

GameObject* Node(GameObject* parent, const char* name, Vec3 pos, bool active) {
  GameObject* g = GameObject::Create(name, parent);
  g->SetLocalPosition(pos);
  g->SetActive(active);
  return g;
}

engine::ui::Sprite* AddSprite(GameObject* parent, const char* name, Vec3 pos, int w, int h, const char* sprite,
                              int depth, bool active) {
  GameObject* g = Node(parent, name, pos, active);
  auto* s = g->AddComponent<engine::ui::Sprite>();
  s->SetAtlas(kAtlas);
  s->SetSpriteName(sprite);
  s->SetDimensions(w, h);
  s->SetDepth(depth);
  return s;
}

engine::ui::Label* AddLabel(GameObject* parent, const char* name, Vec3 pos, std::string text, int size, int width,
                            int depth, bool active) {
  GameObject* g = Node(parent, name, pos, active);
  auto* l = g->AddComponent<engine::ui::Label>();
  l->SetFont(kFont);
  l->SetFontSize(size);
  l->SetWidth(width);
  l->SetHeight(size + 8);
  l->SetOverflow(engine::ui::Overflow::ShrinkContent);
  l->SetText(std::move(text));
  l->SetDepth(depth);
  return l;
}

engine::ui::Sprite* AddButton(GameObject* parent, const char* name, Vec3 pos, int w, int h, const char* sprite,
                              engine::Handle<GameMain> gm, void (GameMain::*handler)(), bool active) {
  engine::ui::Sprite* s = AddSprite(parent, name, pos, w, h, sprite, 3, active);
  auto* button = s->gameObject()->AddComponent<engine::ui::Button>();
  button->SetNormalSprite(sprite);
  if (handler)
    button->onClick.Add([gm, handler] {
      if (GameMain* g = gm.get()) (g->*handler)();
    });
  return s;
}

engine::ui::Panel* AddPanel(GameObject* g, int depth) {
  auto* p = g->AddComponent<engine::ui::Panel>();
  p->SetDepth(depth);
  return p;
}

}  // namespace battle::scene
