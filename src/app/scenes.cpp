#include "app/scenes.h"

#include <memory>

#include "app/title_services.h"
#include "battle/main_scene.h"
#include "battle/ports/framework_services.h"
#include "scenes/start_scenes.h"

namespace app {

void RegisterScenes() {
  scenes::RegisterLogoScene();
  scenes::RegisterTitleScene(MakeTitleServices);
  // The battle's services that have not landed are recording stand-ins.
  battle::RegisterMainScene([] { return battle::MakeGameServices(std::make_shared<battle::ServiceLog>()); });
}

std::string FirstScene() { return scenes::kLogoSceneName; }

}  // namespace app
