#include "popups/free_magic_stone_popup2.h"

#include <algorithm>
#include <span>

#include "data/common_header.h"
#include "data/data_manager.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/remap.h"
#include "framework/files/orv_util.h"
#include "framework/popup/popup_manager.h"
#include "framework/util/existing_data_manager.h"
#include "popups/popup_labels.h"
#include "popups/popup_texts.h"

popups::TimeSpan FreeMagicStonePopup2::Wait(const DataManager& dm) {
  return popups::TimeSpan::Between(DataManager::NetworkClock().CurrentTime(), dm.FreeHeartFactoryWaitDate);
}

bool FreeMagicStonePopup2::ClaimsLeft(const DataManager& dm) { return dm.sFreeHeartFactoryTodayCount != 0; }

void FreeMagicStonePopup2::InitializePopup() {
  BindPopupParts();
  SetAppearAnimationType(DefineEnum::PopupAnimationType::Scale2);
  popups::SetFonts({&TitleLabel, &ReaminTimeLabel, &TodayCountLabel, &CommentLabel, &ButtonLabel});
  popups::SetLabelText(ButtonLabel, "Common_Get");
}

void FreeMagicStonePopup2::SetButtonColor(const char* hex) {
  engine::ui::Sprite* sprite = ButtonSprite.get();
  if (!sprite) return;
  if (const auto c = OrvModel::OrvUtil::hexToColor(hex)) sprite->SetColor(*c);
  if (engine::ui::Button* b = buttonObject.get()) {
    b->SetDefaultColor(sprite->color());
    b->SetHoverColor(sprite->color());
    b->SetPressedColor(sprite->color());
  }
}

void FreeMagicStonePopup2::DrawWait(int64_t minutes, int64_t seconds) {
  popups::SetLabel(ReaminTimeLabel, popups::FormatText("OfferwallButtonTitle2_4Text", minutes, seconds));
}

void FreeMagicStonePopup2::DrawNextDay() {
  // Past midnight the span to the next day would turn negative; the line rests at 00:00:00
  // until the claims come back at the next start of the battle.
  popups::TimeSpan span = popups::TimeSpan::Between(DataManager::NetworkClock().CurrentTime(), NextDay);
  span.TotalMilliseconds = std::max<int64_t>(span.TotalMilliseconds, 0);
  SecondBackup = static_cast<int32_t>(span.Seconds());
  popups::SetLabel(ReaminTimeLabel,
                   popups::FormatText("OfferwallButtonTitle2_7Text", span.Hours(), span.Minutes(), span.Seconds()));
}

void FreeMagicStonePopup2::Setting() {
  popups::SetLabelText(TitleLabel, "OfferwallButtonText");
  const DataManager* dm = framework::ExistingDataManager();
  if (!dm) return;
  NextDay = popups::NextMidnight(DataManager::NetworkClock().CurrentTime());
  if (ClaimsLeft(*dm)) {
    const popups::TimeSpan wait = Wait(*dm);
    if (wait.IsOver()) {
      popups::SetLabelText(ReaminTimeLabel, "OfferwallButtonTitle2_8Text");
      SetButtonColor(kWhite);
    } else {
      DrawWait(wait.Minutes(), wait.Seconds());
      SecondBackup = static_cast<int32_t>(wait.Seconds());
      SetButtonColor(kGrey);
    }
  } else {
    DrawNextDay();
    SetButtonColor(kGrey);
  }
  popups::SetLabel(TodayCountLabel, popups::FormatText("OfferwallButtonTitle2_5Text", dm->sFreeHeartFactoryTodayCount));
  popups::SetLabelText(CommentLabel, "OfferwallButtonTitle2_6Text");
}

void FreeMagicStonePopup2::UpdatePopup() {
  const DataManager* dm = framework::ExistingDataManager();
  if (!dm) return;
  if (!ClaimsLeft(*dm)) {
    popups::TimeSpan span = popups::TimeSpan::Between(DataManager::NetworkClock().CurrentTime(), NextDay);
    span.TotalMilliseconds = std::max<int64_t>(span.TotalMilliseconds, 0);
    if (span.Seconds() != SecondBackup) DrawNextDay();
    return;
  }
  const popups::TimeSpan wait = Wait(*dm);
  if (wait.Seconds() == SecondBackup) return;
  SecondBackup = static_cast<int32_t>(wait.Seconds());
  if (wait.IsOver()) {
    popups::SetLabelText(ReaminTimeLabel, "OfferwallButtonTitle2_8Text");
    SetButtonColor(kWhite);
  } else {
    DrawWait(wait.Minutes(), wait.Seconds());
  }
}

void FreeMagicStonePopup2::ClickButton1() {
  DataManager* dm = framework::ExistingDataManager();
  OrvPopup::PopupManager* pm = OrvPopup::PopupManager::instance();
  if (dm && !DataManager::NetworkClock().IsLoaded()) {
    // Without a synchronised clock the wait would be set from year 1 and never end.
    if (pm) pm->CreateToast(popups::Text("MagicStoneFactoryClockText"));
  } else if (dm && ClaimsLeft(*dm) && Wait(*dm).IsOver()) {
    dm->sFreeHeartFactoryTodayCount -= 1;
    const int32_t prize = dm->GetLottery(std::span<const int32_t>(CommonHeader::FreeMagicLottery));
    const int32_t stones = CommonHeader::FreeMagicRewardValue[static_cast<size_t>(prize)];
    if (pm) pm->CreateToast(popups::FormatText("MagicStoneFactoryRewardText", stones));
    dm->AddMagicStone(stones, 1);
    OrvModel::DateTime next = DataManager::NetworkClock().CurrentTime();
    next.Ticks += int64_t{CommonHeader::FreeHeartFactoryRemainTime} * OrvModel::kTicksPerSecond;
    dm->FreeHeartFactoryWaitDate = next;
    dm->SaveDataFile();
    popups::SetLabel(TodayCountLabel,
                     popups::FormatText("OfferwallButtonTitle2_5Text", dm->sFreeHeartFactoryTodayCount));
  }
  SetButtonColor(kGrey);
}

void FreeMagicStonePopup2::ExitButton() {
  if (DataManager* dm = framework::ExistingDataManager()) dm->GamePause(false);
  ClosePopup();
}

void FreeMagicStonePopup2::RemapReferences(const engine::CloneMap& map) {
  PopupBase::RemapReferences(map);
  for (auto* label : {&TitleLabel, &ReaminTimeLabel, &TodayCountLabel, &CommentLabel, &ButtonLabel})
    engine::templates::Remap(*label, map);
  engine::templates::Remap(buttonObject, map);
  engine::templates::Remap(ButtonSprite, map);
}

QB_REGISTER_COMPONENT(FreeMagicStonePopup2) {
  r.Inherit<OrvPopup::PopupBase>();
  r.Field("TitleLabel", &FreeMagicStonePopup2::TitleLabel);
  r.Field("ReaminTimeLabel", &FreeMagicStonePopup2::ReaminTimeLabel);
  r.Field("TodayCountLabel", &FreeMagicStonePopup2::TodayCountLabel);
  r.Field("CommentLabel", &FreeMagicStonePopup2::CommentLabel);
  r.Field("ButtonLabel", &FreeMagicStonePopup2::ButtonLabel);
  r.Field("buttonObject", &FreeMagicStonePopup2::buttonObject);
  r.Field("ButtonSprite", &FreeMagicStonePopup2::ButtonSprite);
  r.Method("ClickButton1", &FreeMagicStonePopup2::ClickButton1);
  r.Method("ExitButton", &FreeMagicStonePopup2::ExitButton);
}
