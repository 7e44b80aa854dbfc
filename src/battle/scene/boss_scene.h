#pragma once
// The boss mode's part of the battle scene: the heads-up boss button (with the boss lock on
// it), the bottom display of a boss fight, the groups of the normal display that a boss fight
// hides, and the two warning sprites with their sweeps.
#include "engine/core/handle.h"

namespace engine {
class GameObject;
}

namespace battle {

class GameMain;
struct MainSceneRefs;

namespace scene {

// Run after the heads-up builders: it gathers their groups into NormalUIParent.
void BuildBossDisplay(engine::GameObject* root, engine::GameObject* hud, MainSceneRefs& refs,
                      const engine::Handle<GameMain>& gm);

}  // namespace scene
}  // namespace battle
