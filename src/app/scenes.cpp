#include "app/scenes.h"

#include "data/data_manager.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"

namespace app {

namespace {
// Until the logo scene exists the game boots into an empty scene that only keeps time.
class BootHeartbeat : public engine::Component {
  QB_COMPONENT(BootHeartbeat)
 public:
  void Update() override {
    if (engine::Time::frameCount() % 600 == 0)
      engine::log::Debug("frame " + std::to_string(engine::Time::frameCount()));
  }
};
}  // namespace

void RegisterScenes() {
  engine::SceneManager::RegisterScene("Boot", [] {
    // The first use creates the persistent game-state object (and syncs the network clock).
    DataManager::instance();
    engine::GameObject::Create("Boot")->AddComponent<BootHeartbeat>();
  });
}

std::string FirstScene() { return "Boot"; }

}  // namespace app
