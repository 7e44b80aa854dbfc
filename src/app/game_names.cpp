#include "app/game_names.h"

#include "engine/core/application.h"

namespace app {

void NameTheGame() { engine::Application::SetNames(kGameFolderName, kGameTitle); }

}  // namespace app
