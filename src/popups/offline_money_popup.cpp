/*
 * Works out gold for the time away, shows it, and pays it on confirmation. StartPopup stores the
 * amount in nMoney and ClickYesButton credits that same number, so the player gets what the label
 * showed however long the popup stays open. Both also switch the bottom banner, on at the start
 * and off on confirming.
 */
#include "popups/offline_money_popup.h"

#include "data/data_manager.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/remap.h"
#include "framework/util/existing_data_manager.h"
#include "popups/click_report.h"
#include "popups/popup_labels.h"
#include "popups/popup_texts.h"

namespace {

void BottomBanner(const DataManager* dm, bool shown) {
  // With no data manager, or once the ads port has expired, the banner is left alone.
  if (const auto ads = dm ? dm->PlatformPorts.ads.lock() : nullptr) ads->ChangeBottomBannerState(shown);
}

}  // namespace

// With a wave maximum of 1000 the rate is 100 a minute: 90 minutes pay 9000, and 700 minutes would
// pay 70000 but are cut to 60000. Fractions of gold are dropped: a maximum of 15 over 3 minutes
// gives 4.5, paid as 4.
int64_t OfflineMoneyPopup::ComebackGold(OrvModel::DateTime left, OrvModel::DateTime now, int32_t waveMaxGold) {
  const double totalMinutes = static_cast<double>(now.Ticks - left.Ticks) / (60.0 * OrvModel::kTicksPerSecond);
  const float minutes = static_cast<float>(totalMinutes);
  const float rate = static_cast<float>(waveMaxGold) * 0.1f;
  // A negative amount would take gold away.
  if (!(minutes > 0.f) || !(rate > 0.f)) return 0;
  int64_t money = static_cast<int64_t>(rate * minutes);
  const float cap = rate * kMaxMinutes;
  if (static_cast<float>(money) > cap) money = static_cast<int64_t>(cap);
  return money;
}

void OfflineMoneyPopup::InitializePopup() {
  BindPopupParts();
  SetAppearAnimationType(DefineEnum::PopupAnimationType::Scale2);
  popups::SetFonts({&TextLabel, &OkLabel, &MoneyLabel});
}

void OfflineMoneyPopup::StartPopup() {
  const DataManager* dm = framework::ExistingDataManager();
  nMoney = dm ? ComebackGold(dm->ServerRealTime, DataManager::NetworkClock().CurrentTime(), dm->m_nWaveInMaxGoldCount)
              : 0;
  popups::SetLabelText(TextLabel, "ComebackRewardText");
  popups::SetLabel(MoneyLabel, engine::ui::Format(GoldFormat, nMoney));
  BottomBanner(dm, true);
}

void OfflineMoneyPopup::ClickYesButton() {
  DataManager* dm = framework::ExistingDataManager();
  if (dm) {
    dm->StoreAndAchievAddGold(nMoney);
    if (const auto hud = dm->ProgressPorts.hud.lock()) hud->HideComebackGoldButton();
    // Cleared together with the hud button, so neither the pending state nor its button outlives
    // the payment.
    dm->ComebackRewardFlag = false;
  }
  BottomBanner(dm, false);
  ClosePopup();
}

void OfflineMoneyPopup::ClickBannerButton() { popups::SendBannerClick(); }

void OfflineMoneyPopup::RemapReferences(const engine::CloneMap& map) {
  PopupBase::RemapReferences(map);
  for (auto* label : {&TextLabel, &OkLabel, &MoneyLabel}) engine::templates::Remap(*label, map);
}

QB_REGISTER_COMPONENT(OfflineMoneyPopup) {
  r.Inherit<OrvPopup::PopupBase>();
  r.Field("TextLabel", &OfflineMoneyPopup::TextLabel);
  r.Field("OkLabel", &OfflineMoneyPopup::OkLabel);
  r.Field("MoneyLabel", &OfflineMoneyPopup::MoneyLabel);
  r.Field("GoldFormat", &OfflineMoneyPopup::GoldFormat);
  r.Method("ClickYesButton", &OfflineMoneyPopup::ClickYesButton);
  r.Method("ClickBannerButton", &OfflineMoneyPopup::ClickBannerButton);
}
