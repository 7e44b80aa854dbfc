#include "app/scenes.h"

#include <memory>

#include "app/advertising.h"
#include "app/offer_wall.h"
#include "app/online_service.h"
#include "app/text_keys_used.h"
#include "app/title_services.h"
#include "battle/main_scene.h"
#include "battle/ports/framework_services.h"
#include "data/data_manager.h"
#include "menus/equipment/equipment_manager.h"
#include "menus/menu_tabs.h"
#include "monsters/effects/battle_effects.h"
#include "scenes/start_scenes.h"
#include "scenes/story/story_player.h"
#include "scenes/tutorial/tutorial_service.h"

namespace app {

void RegisterScenes() {
  scenes::RegisterLogoScene();
  scenes::RegisterTitleScene(MakeTitleServices);
  // The battle's services that have not landed are recording stand-ins; advertising, the online
  // game service and the offer wall run over the local stand-ins of their services.
  // A text table needs at least as many entries as the keys the code asks for.
  battle::RegisterMainScene([] {
    battle::BattleServices services =
        battle::MakeGameServices(std::make_shared<battle::ServiceLog>(), kTextKeysUsedByCode);
    services.effects = effects::MakeBattleEffects();
    services.menus = menus::MakeMenuTabs();
    services.story = scenes::MakeStoryPlayer();
    services.tutorial = scenes::MakeTutorial();
    services.ads = StartAdvertising();
    // The popups reach advertising and the offer wall through the game-state object; the
    // hero's skeleton is dressed by the equipment manager.
    if (DataManager* dm = DataManager::instance()) {
      dm->PlatformPorts.ads = services.ads;
      dm->PlatformPorts.offerwallWindow = OfferwallWindow();
      dm->UpgradePorts.equipmentPictures = menus::EquipmentManager::Shared();
    }
    StartOnlineService();
    services.social = MakeBattleSocial();
    services.offerwall = MakeBattleOfferwall();
    return services;
  });
}

std::string FirstScene() { return scenes::kLogoSceneName; }

}  // namespace app
