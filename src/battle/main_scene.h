#pragma once
// The battle scene "Main": its interface root with the heads-up display, the battle world
// with its layers and the five lane grounds, the buttons, and the battle controller.
#include <functional>
#include <string>

#include "battle/ports/controller_services.h"

namespace battle {

class GameMain;

inline constexpr const char* kMainSceneName = "Main";

// Builds the scene's objects in the running engine; the controller's creation step runs
// before this returns, its first step at the start of the next frame.
GameMain* BuildMainScene(BattleServices services);

// Registers "Main"; each load takes its services from the factory.
void RegisterMainScene(std::function<BattleServices()> services);

}  // namespace battle
