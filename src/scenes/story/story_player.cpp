#include "scenes/story/story_player.h"

#include "data/data_manager.h"
#include "engine/core/log.h"
#include "framework/popup/popup_manager.h"
#include "scenes/story/story_popup.h"

namespace scenes {

namespace {

class StoryPlayer : public battle::IStoryPlayer {
 public:
  bool PlayStory(int32_t scenario) override {
    const DataManager* dm = DataManager::instance();
    // A scenario without pictures opens nothing, so that nothing waits for it to end.
    if (!dm || dm->GetStorySetpData(scenario).empty()) {
      engine::log::Warning("story scenario " + std::to_string(scenario) + " has no steps; not played");
      return false;
    }
    OrvPopup::PopupManager* popups = OrvPopup::PopupManager::instance();
    engine::GameObject* popup =
        popups ? popups->CreatePopup(DefineEnum::PopupType::StoryPopup, DefineEnum::PopupAddType::Overlap) : nullptr;
    auto* story = popup ? popup->GetComponent<StoryPopup>() : nullptr;
    if (!story) return false;
    engine::log::Debug("story: scenario " + std::to_string(scenario) + " plays");
    story->StorySetting(scenario);
    return true;
  }
};

}  // namespace

std::shared_ptr<battle::IStoryPlayer> MakeStoryPlayer() { return std::make_shared<StoryPlayer>(); }

}  // namespace scenes
