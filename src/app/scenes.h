#pragma once
// Registers the game's scenes and names the first one to load.
#include <string>

namespace app {

void RegisterScenes();
std::string FirstScene();

}  // namespace app
