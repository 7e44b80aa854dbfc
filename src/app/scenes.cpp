#include "app/scenes.h"

#include <memory>

#include "app/advertising.h"
#include "app/text_keys_used.h"
#include "battle/main_scene.h"
#include "battle/ports/framework_services.h"
#include "monsters/effects/battle_effects.h"

namespace app {

void RegisterScenes() {
  // The services that have not landed are recording stand-ins; advertising runs over the
  // local stand-ins of its services.
  // A text table needs at least as many entries as the keys the code asks for.
  battle::RegisterMainScene([] {
    battle::BattleServices services =
        battle::MakeGameServices(std::make_shared<battle::ServiceLog>(), kTextKeysUsedByCode);
    services.effects = effects::MakeBattleEffects();
    services.ads = StartAdvertising();
    return services;
  });
}

// Until the logo and title scenes exist the game boots into the battle.
std::string FirstScene() { return battle::kMainSceneName; }

}  // namespace app
