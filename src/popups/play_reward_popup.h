#pragma once
// PlayRewardPopup: the play-time reward ladder ("Prefab/Popup/PlayRewardPopup"). Shows the
// current rung (icon, text, and the time still to play or a claim caption), the icons of
// the next three rungs and the text of the next one; claims the current rung once it is
// due. The game stays paused while it is open. A gold rung is credited whole at the claim
// (and saved with it); the coins that fly to the counter only show it.
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "framework/popup/popup_base.h"

class DataManager;

class PlayRewardPopup : public OrvPopup::PopupBase {
  QB_COMPONENT(PlayRewardPopup)
 public:
  static constexpr int32_t kNextRewardSlots = 3;

  engine::Handle<engine::ui::Label> NowRewardTextTimeLabel;
  engine::Handle<engine::ui::Label> NowRewardTimeLabel;
  engine::Handle<engine::ui::Label> NowRewardGetLabel;
  engine::Handle<engine::ui::Label> NowRewardLabel;
  engine::Handle<engine::ui::Label> NextRewardTextLabel;
  engine::Handle<engine::ui::Label> PlayRewardTimeLabel;
  std::string TimeFormat = "{0:d2}:{1:d2}";
  engine::Handle<engine::ui::Label> PlayRewardTimeTextLabel;
  engine::Handle<engine::ui::Sprite> NowRewardSprite;
  std::vector<engine::Handle<engine::ui::Sprite>> NextRewardSprite;
  engine::Handle<engine::ui::Label> NextRewardTitleTextLabel;
  std::vector<engine::Handle<engine::ui::Sprite>> NextRewardBackgroundSprite;
  engine::Handle<engine::GameObject> CompleteButton;
  engine::Handle<engine::GameObject> GetButton;
  DataManager* DM = nullptr;
  bool bRewardPossibleFlag = false;

  void InitializePopup() override;
  void TextInit();
  void NextSetting(int32_t index);
  engine::Routine PlayReward();
  void GetButtonClick();
  void Exit();
  void ClickBannerButton();

  // The count-down text of a remaining time: total minutes and seconds of the span rounded
  // to whole milliseconds ("60:00" for an hour, never the minutes component).
  static std::string CountdownText(const std::string& format, float remaining);

  void RemapReferences(const engine::CloneMap& map) override;

 private:
  // After opening or a claim: the claimable view when the rung is due, else the counting view.
  void EnterRungView();
  void ShowClaimableView();
  void ShowCountingView();
  void ShowCompleteView();
};
