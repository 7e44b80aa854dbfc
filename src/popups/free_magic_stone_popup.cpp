#include "popups/free_magic_stone_popup.h"

#include "data/common_header.h"
#include "data/data_manager.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/remap.h"
#include "framework/popup/popup_manager.h"
#include "framework/util/existing_data_manager.h"
#include "popups/free_magic_stone_popup2.h"
#include "popups/popup_labels.h"
#include "popups/popup_texts.h"

void FreeMagicStonePopup::InitializePopup() {
  BindPopupParts();
  SetAppearAnimationType(DefineEnum::PopupAnimationType::Scale2);
  popups::SetFonts({&TitleLabel, &Button1Label, &Button2Label});
}

void FreeMagicStonePopup::DrawStatus(bool waitOver, int64_t minutes, int64_t seconds) {
  popups::Show(NotiSprite.get(), waitOver);
  popups::SetLabel(FreeMagicLabel, waitOver ? popups::FormatText("OfferwallButtonTitle2_2Text",
                                                                 CommonHeader::FreeHeartFactoryDailyMaxCount)
                                            : popups::FormatText("OfferwallButtonTitle2_1Text",
                                                                 CommonHeader::FreeHeartFactoryDailyMaxCount, minutes,
                                                                 seconds));
}

void FreeMagicStonePopup::Setting() {
  popups::SetLabelText(TitleLabel, "OfferwallButtonText");
  popups::SetLabelText(Button1Label, "OfferwallButtonTitle1Text");
  FreeMagicStoneFactoryBackup = 0;
  const DataManager* dm = framework::ExistingDataManager();
  if (!dm) return;
  const popups::TimeSpan wait = FreeMagicStonePopup2::Wait(*dm);
  if (FreeMagicStonePopup2::ClaimsLeft(*dm)) {
    DrawStatus(wait.IsOver(), wait.Minutes(), wait.Seconds());
  } else {
    popups::Show(NotiSprite.get(), false);
    popups::SetLabel(FreeMagicLabel,
                     popups::FormatText("OfferwallButtonTitle2_3Text", CommonHeader::FreeHeartFactoryDailyMaxCount));
  }
  FreeMagicStoneFactoryBackup = static_cast<int32_t>(wait.Seconds());
}

void FreeMagicStonePopup::UpdatePopup() {
  const DataManager* dm = framework::ExistingDataManager();
  if (!dm) return;
  if (!FreeMagicStonePopup2::ClaimsLeft(*dm)) {
    if (GetPossibleFlag) return;
    GetPossibleFlag = true;
    popups::SetLabel(FreeMagicLabel,
                     popups::FormatText("OfferwallButtonTitle2_3Text", CommonHeader::FreeHeartFactoryDailyMaxCount));
    popups::Show(NotiSprite.get(), false);
    return;
  }
  const popups::TimeSpan wait = FreeMagicStonePopup2::Wait(*dm);
  if (wait.Seconds() == FreeMagicStoneFactoryBackup) return;
  FreeMagicStoneFactoryBackup = static_cast<int32_t>(wait.Seconds());
  DrawStatus(wait.IsOver(), wait.Minutes(), wait.Seconds());
}

void FreeMagicStonePopup::ClickButton1() {
  const DataManager* dm = framework::ExistingDataManager();
  if (const auto wall = dm ? dm->PlatformPorts.offerwallWindow.lock() : nullptr) wall->ShowOfferwall();
}

void FreeMagicStonePopup::ClickButton2() {
  OrvPopup::PopupManager* pm = OrvPopup::PopupManager::instance();
  engine::GameObject* g = pm ? pm->CreatePopup(DefineEnum::PopupType::FreeMagicStonePopup2,
                                               DefineEnum::PopupAddType::Overlap)
                             : nullptr;
  FreeMagicStonePopup2* factory = g ? g->GetComponent<FreeMagicStonePopup2>() : nullptr;
  if (!factory) return;
  factory->Setting();
  const DataManager* dm = framework::ExistingDataManager();
  if (const auto ads = dm ? dm->PlatformPorts.ads.lock() : nullptr) ads->InterstitialShow();
}

void FreeMagicStonePopup::ExitButton() {
  if (DataManager* dm = framework::ExistingDataManager()) dm->GamePause(false);
  ClosePopup();
}

void FreeMagicStonePopup::RemapReferences(const engine::CloneMap& map) {
  PopupBase::RemapReferences(map);
  for (auto* label : {&TitleLabel, &Button1Label, &Button2Label, &FreeMagicLabel}) engine::templates::Remap(*label, map);
  engine::templates::Remap(NotiSprite, map);
}

QB_REGISTER_COMPONENT(FreeMagicStonePopup) {
  r.Inherit<OrvPopup::PopupBase>();
  r.Field("TitleLabel", &FreeMagicStonePopup::TitleLabel);
  r.Field("Button1Label", &FreeMagicStonePopup::Button1Label);
  r.Field("Button2Label", &FreeMagicStonePopup::Button2Label);
  r.Field("FreeMagicLabel", &FreeMagicStonePopup::FreeMagicLabel);
  r.Field("NotiSprite", &FreeMagicStonePopup::NotiSprite);
  r.Method("ClickButton1", &FreeMagicStonePopup::ClickButton1);
  r.Method("ClickButton2", &FreeMagicStonePopup::ClickButton2);
  r.Method("ExitButton", &FreeMagicStonePopup::ExitButton);
}
