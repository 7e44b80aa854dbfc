/*
 * Walks the player through a ladder of timed rewards, one rung at a time. The data manager holds
 * the play time and the current rung; the popup reads them and switches between a counting, a
 * claimable and a complete view. A routine polls the time and opens the claim, and a claim either
 * loads the next rung into the same labels or ends in the complete view. bRewardPossibleFlag is
 * the gate between them: ShowClaimableView raises it and GetButtonClick lowers it.
 */
#include "popups/play_reward_popup.h"

#include <cmath>

#include "data/data_manager.h"
#include "data/sound_numbers.h"
#include "engine/core/time.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/remap.h"
#include "framework/sound/sound_manager.h"
#include "framework/util/existing_data_manager.h"
#include "popups/click_report.h"
#include "popups/popup_labels.h"
#include "popups/popup_texts.h"
#include "popups/reward_icons.h"

using DefineEnum::PlayRewardType;

namespace {

constexpr float kRewardSoundVolume = 0.6f;

void SetIcon(const engine::Handle<engine::ui::Sprite>& sprite, const std::string& name) {
  // An empty name means there is no icon for the type, and the sprite keeps its current image.
  if (engine::ui::Sprite* s = sprite.get(); s && !name.empty()) s->SetSpriteName(name);
}

engine::GameObject* ObjectOf(const engine::Handle<engine::ui::Label>& label) {
  return label ? label->gameObject() : nullptr;
}

}  // namespace

// Rounding to milliseconds first keeps float noise from losing a second: 59.9996 becomes 60000 ms
// and so 1 minute 0 seconds, where plain truncation would give 59 seconds. 125.4 gives 2 and 5.
// Zero and negative times give 0 and 0.
std::string PlayRewardPopup::CountdownText(const std::string& format, float remaining) {
  // The span in whole milliseconds, then its total minutes: an hour reads "60:00".
  const int64_t ms = std::llround(static_cast<double>(remaining) * 1000.0);
  const int64_t seconds = ms > 0 ? ms / 1000 : 0;
  return engine::ui::Format(format, seconds / 60, seconds % 60);
}

void PlayRewardPopup::InitializePopup() {
  DM = framework::ExistingDataManager();
  BindPopupParts();
  SetAppearAnimationType(DefineEnum::PopupAnimationType::Scale2);
  bRewardPossibleFlag = false;
  popups::SetLabelText(NextRewardTitleTextLabel, "Popup_PlayReward_NextText");
  popups::SetLabelText(NowRewardGetLabel, "Popup_PlayReward_GetText");
  popups::SetLabelText(PlayRewardTimeTextLabel, "Popup_PlayReward_WaitTimeText");
  // The back key closes as Exit does (the battle refuses it while coins fly).
  DeleteDelegate = [this] {
    engine::Time::SetTimeScale(1.f);
    if (DM) DM->GamePause(false);
  };
  if (!DM) return;
  TextInit();
  EnterRungView();
  DM->GamePause(true);
  popups::SetFonts({&NowRewardTextTimeLabel, &NowRewardTimeLabel, &NowRewardGetLabel, &NowRewardLabel,
                    &NextRewardTextLabel, &PlayRewardTimeLabel, &PlayRewardTimeTextLabel, &NextRewardTitleTextLabel});
}

void PlayRewardPopup::TextInit() {
  if (!DM) return;
  // Index 0 is the rung now being earned; 1 and up are the ones after it.
  const DefineStruct::PlayRewardData row = DM->NowPlayRewardData(0);
  const int32_t type = DefineEnum::ToInt(row.eRewardType);
  // A type outside the table leaves the slot as it was.
  if (const std::string key = popups::PlayRewardNowTextKey(type); !key.empty()) {
    popups::SetLabel(NowRewardLabel, popups::FormatText(key, row.nRewardCount));
    SetIcon(NowRewardSprite, popups::PlayRewardIcon(type));
  }
  for (int32_t i = 1; i <= kNextRewardSlots; ++i) NextSetting(i);
}

// The index counts from 1 while the slots count from 0, so rung 1 fills NextRewardSprite[0]. The
// size check covers a list with fewer sprites than kNextRewardSlots.
void PlayRewardPopup::NextSetting(int32_t index) {
  if (!DM || index < 1 || index > kNextRewardSlots || static_cast<size_t>(index) > NextRewardSprite.size()) return;
  const engine::Handle<engine::ui::Sprite>& slot = NextRewardSprite[static_cast<size_t>(index - 1)];
  if (!DM->NextPlayRewardBeFlag(index)) {
    // Nothing here shows the slot again, so it stays hidden as later claims move up the ladder.
    if (slot) popups::Show(slot->gameObject(), false);
    return;
  }
  const DefineStruct::PlayRewardData row = DM->NowPlayRewardData(index);
  const int32_t type = DefineEnum::ToInt(row.eRewardType);
  SetIcon(slot, popups::PlayRewardIcon(type));
  // Only the rung right after the current one has a text; those further ahead show just their
  // icon.
  if (index == 1)
    if (const std::string key = popups::PlayRewardNextTextKey(type); !key.empty())
      popups::SetLabel(NextRewardTextLabel, popups::FormatText(key, row.nRewardCount));
}

// Uses DM without a check, so callers must have tested it. A time exactly equal to the need takes
// the counting view, whose routine ends at its first test and opens the claim, so the player loses
// nothing.
void PlayRewardPopup::EnterRungView() {
  if (DM->PlayRewardTime > static_cast<float>(DM->NowPlayRewardData(0).nPlayTime)) ShowClaimableView();
  else ShowCountingView();
}

void PlayRewardPopup::ShowClaimableView() {
  popups::Show(ObjectOf(NowRewardGetLabel), true);
  for (const auto* label : {&PlayRewardTimeTextLabel, &NowRewardTextTimeLabel, &NowRewardTimeLabel})
    popups::Show(ObjectOf(*label), false);
  bRewardPossibleFlag = true;
}

// Leaves bRewardPossibleFlag alone and relies on it being false already, from InitializePopup or
// from the claim just made.
void PlayRewardPopup::ShowCountingView() {
  popups::Show(ObjectOf(NowRewardGetLabel), false);
  for (const auto* label : {&PlayRewardTimeTextLabel, &NowRewardTextTimeLabel, &NowRewardTimeLabel})
    popups::Show(ObjectOf(*label), true);
  popups::SetLabelText(NowRewardTextTimeLabel, "Popup_PlayReward_Text");
  // Stopping by name first keeps a single countdown running, since two would write the same label
  // and each open the claim.
  StopCoroutine("PlayReward");
  StartCoroutine(PlayReward(), "PlayReward");
}

// Only reads PlayRewardTime, which must be advanced elsewhere for the wait to end. The need is
// fetched again on every pass, so it follows the current rung. At a need of 300 and a time of 175
// the label shows 125 seconds, as 2 and 5.
engine::Routine PlayRewardPopup::PlayReward() {
  while (DM) {
    const float need = static_cast<float>(DM->NowPlayRewardData(0).nPlayTime);
    if (DM->PlayRewardTime >= need) break;
    if (engine::ui::Label* l = NowRewardTimeLabel.get()) l->SetText(CountdownText(TimeFormat, need - DM->PlayRewardTime));
    co_await engine::NextFrame();
  }
  ShowClaimableView();
}

void PlayRewardPopup::GetButtonClick() {
  if (!bRewardPossibleFlag || !DM) return;
  // Lowered before anything is credited, so a second click on the same rung is ignored until
  // ShowClaimableView raises it again.
  bRewardPossibleFlag = false;
  // A copy taken before the claim, because index 0 is read again afterwards for the following
  // rung; the coins below must show the amount just earned.
  const DefineStruct::PlayRewardData row = DM->NowPlayRewardData(0);
  // Every rung, gold too, is credited and saved by the claim itself; a gold rung's coins
  // then only show the amount on its way to the counter.
  DM->GetPlayReward();
  if (row.eRewardType == PlayRewardType::Gold) DM->PlayRewardShowCoins(row.nRewardCount, GetButton.get());
  if (OrvSound::SoundManager* sm = OrvSound::SoundManager::instance())
    sm->PlaySound(OrvSound::eSound::reward_get, false, kRewardSoundVolume, 1.f);
  // The flag is tested after the claim, which is what can complete the ladder. Returning here
  // keeps the popup from loading a further rung or starting a countdown, and the claim gate stays
  // closed.
  if (DM->PlayRewardAllCompleteFlag) {
    ShowCompleteView();
    return;
  }
  TextInit();
  EnterRungView();
}

// Reuses the current rung's labels for the closing texts. NowRewardGetLabel is still visible from
// the claimable view, so only its text has to change.
void PlayRewardPopup::ShowCompleteView() {
  popups::SetLabelText(NowRewardLabel, "Popup_PlayReward_NextUpdateText");
  popups::SetLabelText(NowRewardGetLabel, "Common_Complete");
  popups::Show(ObjectOf(NextRewardTextLabel), false);
  popups::Show(ObjectOf(NextRewardTitleTextLabel), false);
  popups::Show(CompleteButton.get(), true);
  for (const auto& frame : NextRewardBackgroundSprite)
    if (frame) popups::Show(frame->gameObject(), false);
}

void PlayRewardPopup::Exit() {
  // While the waiting flag is set the click is dropped, not remembered; the player has to press
  // again.
  if (DM && DM->m_bPlayRewardWaitingFlag) return;
  // The pause and the time scale are undone before closing, matching what DeleteDelegate does for
  // the back key.
  engine::Time::SetTimeScale(1.f);
  if (DM) DM->GamePause(false);
  ClosePopup();
}

void PlayRewardPopup::ClickBannerButton() { popups::SendBannerClick(); }

void PlayRewardPopup::RemapReferences(const engine::CloneMap& map) {
  PopupBase::RemapReferences(map);
  for (auto* label : {&NowRewardTextTimeLabel, &NowRewardTimeLabel, &NowRewardGetLabel, &NowRewardLabel,
                      &NextRewardTextLabel, &PlayRewardTimeLabel, &PlayRewardTimeTextLabel, &NextRewardTitleTextLabel})
    engine::templates::Remap(*label, map);
  // The sprite lists are remapped element by element. DM is no part of this: InitializePopup looks
  // it up afresh.
  engine::templates::Remap(NowRewardSprite, map);
  for (auto& s : NextRewardSprite) engine::templates::Remap(s, map);
  for (auto& s : NextRewardBackgroundSprite) engine::templates::Remap(s, map);
  engine::templates::Remap(CompleteButton, map);
  engine::templates::Remap(GetButton, map);
}

// The names are plain strings, so renaming a member in the class does not rename it here. DM and
// bRewardPossibleFlag are left out, as InitializePopup sets both.
QB_REGISTER_COMPONENT(PlayRewardPopup) {
  r.Inherit<OrvPopup::PopupBase>();
  r.Field("NowRewardTextTimeLabel", &PlayRewardPopup::NowRewardTextTimeLabel);
  r.Field("NowRewardTimeLabel", &PlayRewardPopup::NowRewardTimeLabel);
  r.Field("NowRewardGetLabel", &PlayRewardPopup::NowRewardGetLabel);
  r.Field("NowRewardLabel", &PlayRewardPopup::NowRewardLabel);
  r.Field("NextRewardTextLabel", &PlayRewardPopup::NextRewardTextLabel);
  r.Field("PlayRewardTimeLabel", &PlayRewardPopup::PlayRewardTimeLabel);
  r.Field("TimeFormat", &PlayRewardPopup::TimeFormat);
  r.Field("PlayRewardTimeTextLabel", &PlayRewardPopup::PlayRewardTimeTextLabel);
  r.Field("NowRewardSprite", &PlayRewardPopup::NowRewardSprite);
  r.Field("NextRewardSprite", &PlayRewardPopup::NextRewardSprite);
  r.Field("NextRewardTitleTextLabel", &PlayRewardPopup::NextRewardTitleTextLabel);
  r.Field("NextRewardBackgroundSprite", &PlayRewardPopup::NextRewardBackgroundSprite);
  r.Field("CompleteButton", &PlayRewardPopup::CompleteButton);
  r.Field("GetButton", &PlayRewardPopup::GetButton);
  r.Method("GetButtonClick", &PlayRewardPopup::GetButtonClick);
  r.Method("Exit", &PlayRewardPopup::Exit);
  r.Method("ClickBannerButton", &PlayRewardPopup::ClickBannerButton);
}
