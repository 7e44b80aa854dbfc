#include "app/scenes.h"

#include <memory>

#include "battle/main_scene.h"
#include "battle/ports/stand_in_services.h"

namespace app {

void RegisterScenes() {
  // The battle's neighbouring services are stand-ins until they are wired in.
  battle::RegisterMainScene([] { return battle::MakeStandInServices(std::make_shared<battle::ServiceLog>()); });
}

// Until the logo and title scenes exist the game boots into the battle.
std::string FirstScene() { return battle::kMainSceneName; }

}  // namespace app
