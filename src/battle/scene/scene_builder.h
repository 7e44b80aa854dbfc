#pragma once
// Small helpers that build the battle scene's interface objects in code: nodes, sprites on
// the battle atlas, labels in the shared font and buttons whose handler runs on the
// controller while it exists. Positions are local positions of the parent.
#include <string>

#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {
class GameObject;
namespace ui {
class Label;
class Panel;
class Sprite;
}  // namespace ui
}  // namespace engine

namespace battle {

class GameMain;

namespace scene {

inline constexpr const char* kAtlas = "Battle";
inline constexpr const char* kFont = "Font/NanumGothicBold";

// Interface position of a design-space point.
engine::Vec3 Ui(float x, float y);

engine::GameObject* Node(engine::GameObject* parent, const char* name, engine::Vec3 pos = {}, bool active = true);
engine::ui::Sprite* AddSprite(engine::GameObject* parent, const char* name, engine::Vec3 pos, int w, int h,
                              const char* sprite, int depth = 1, bool active = true);
engine::ui::Label* AddLabel(engine::GameObject* parent, const char* name, engine::Vec3 pos, std::string text,
                            int size = 28, int width = 300, int depth = 5, bool active = true);
// A button on a sprite; the handler runs on the controller while it exists.
engine::ui::Sprite* AddButton(engine::GameObject* parent, const char* name, engine::Vec3 pos, int w, int h,
                              const char* sprite, engine::Handle<GameMain> gm, void (GameMain::*handler)(),
                              bool active = true);
engine::ui::Panel* AddPanel(engine::GameObject* g, int depth);

}  // namespace scene
}  // namespace battle
