#pragma once
// The parts of the battle scene that carry the heads-up texts: the captioned counters, the
// bottom tab panel with its hide button, the labels of the fixed texts on the existing
// buttons, the background tiles, and the developer buttons (only with developer mode).
#include "engine/core/handle.h"

namespace engine {
class GameObject;
}

namespace battle {

class GameMain;
struct MainSceneRefs;

namespace scene {

void BuildCounterPlates(engine::GameObject* hud, MainSceneRefs& refs);
void BuildTabPanel(engine::GameObject* hud, MainSceneRefs& refs, const engine::Handle<GameMain>& gm);
// Labels on the buttons the other builders made; run after them.
void BuildHudTexts(engine::GameObject* hud, MainSceneRefs& refs, const engine::Handle<GameMain>& gm);
// The six tiles under the battle world, behind everything else there: their panel's render
// queue is below every other in the world.
inline constexpr int kBackgroundRenderQueue = 1000;
void BuildBackgroundTiles(engine::GameObject* world, MainSceneRefs& refs);
void BuildDeveloperButtons(engine::GameObject* hud, MainSceneRefs& refs, const engine::Handle<GameMain>& gm);

}  // namespace scene
}  // namespace battle
