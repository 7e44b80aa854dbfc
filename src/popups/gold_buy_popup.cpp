/*
 * Splits a gold amount into coin streams, credits it once when the popup is set up, and then runs
 * two routines side by side, each counting its own time in fixed steps. InitializePopup raises
 * GoldBuyCompleteFlag on the data manager, the coin routine lowers it at its end, and the close
 * button reads it in between. GetGold ties the parts together: the credit, the label and the coins
 * all use that one amount.
 */
#include "popups/gold_buy_popup.h"

#include <algorithm>

#include "data/data_manager.h"
#include "engine/core/time.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/remap.h"
#include "framework/util/existing_data_manager.h"
#include "popups/popup_labels.h"
#include "popups/popup_texts.h"

// The division truncates, so what it drops goes out as a sixth stream: 1003 gives five of 200 and
// one of 3. For an amount of 0 or more the streams add up to the input; 0 still gives five streams
// of 0.
std::vector<int64_t> GoldBuyPopup::CoinStreams(int64_t gold) {
  std::vector<int64_t> streams(kCoinStreams, gold / kCoinStreams);
  if (const int64_t rest = gold - kCoinStreams * (gold / kCoinStreams); rest > 0) streams.push_back(rest);
  return streams;
}

void GoldBuyPopup::InitializePopup() {
  DataManager* dm = framework::ExistingDataManager();
  if (dm) dm->GoldBuyCompleteFlag = true;
  BindPopupParts();
  SetAppearAnimationType(DefineEnum::PopupAnimationType::Scale2);
  if (!Sprite) Sprite = engine::MakeHandle(BackLight ? BackLight->GetComponent<engine::ui::Widget>() : nullptr);
  // GetGold is not set yet here. The coin routine reads it only after its first wait, so it sees
  // the amount stored below.
  StartCoroutine(CoinGetCeremony(), "CoinGetCeremony");
  StartCoroutine(BackLIght(), "BackLIght");
  GetGold = dm ? dm->GetStoreBuyGold() : 0;
  if (dm) {
    // Credited whole and saved with the stones just paid; the coins only show it.
    dm->StoreAndAchievAddGold(GetGold);
    dm->SaveDataFile();
  }
  popups::SetLabel(GoldLabel, popups::FormatText("Popup_GoldBuyText", GetGold));
  popups::SetLabelText(CloseLabel, "Common_Close");
}

engine::Routine GoldBuyPopup::CoinGetCeremony() {
  float t = engine::Time::fixedDeltaTime();
  co_await engine::NextFrame();
  while (t < kCoinTime) {
    t += engine::Time::fixedDeltaTime();
    co_await engine::NextFrame();
  }
  // Looked up again rather than kept across the frames of the wait.
  DataManager* dm = framework::ExistingDataManager();
  for (const int64_t stream : CoinStreams(GetGold)) {
    ThrownStreams.push_back(stream);
    if (dm) dm->ShowCoinStream(stream, GoldSprite.get());
  }
  while (t < kCloseTime) {
    t += engine::Time::fixedDeltaTime();
    co_await engine::NextFrame();
  }
  if ((dm = framework::ExistingDataManager())) dm->GoldBuyCompleteFlag = false;
}

engine::Routine GoldBuyPopup::BackLIght() {
  float t = 0.f;
  while (t < kFadeEnd) {
    const float step = engine::Time::fixedDeltaTime();
    t += step;
    if (engine::GameObject* light = BackLight.get()) {
      engine::Vec3 e = light->localEulerAngles();
      e.z += kLightTurnSpeed * step;
      light->SetLocalEulerAngles(e);
    }
    // Alpha falls by the time past 3 s: at 3.25 s it is 0.75. The clamp covers a last step that
    // goes beyond 4 s.
    if (engine::ui::Widget* w = Sprite.get(); w && t >= kFadeStart)
      w->SetAlpha(std::max(0.f, 1.f - (t - kFadeStart)));
    co_await engine::NextFrame();
  }
  if (engine::ui::Widget* w = Sprite.get()) w->SetAlpha(0.f);
}

void GoldBuyPopup::CompleteButtonClick() {
  const DataManager* dm = framework::ExistingDataManager();
  // Without a data manager there is no flag to wait for, and the popup closes at once.
  if (dm && dm->GoldBuyCompleteFlag) return;
  ClosePopup();
}

void GoldBuyPopup::RemapReferences(const engine::CloneMap& map) {
  PopupBase::RemapReferences(map);
  engine::templates::Remap(GoldSprite, map);
  engine::templates::Remap(GoldLabel, map);
  engine::templates::Remap(BackLight, map);
  engine::templates::Remap(Sprite, map);
  engine::templates::Remap(CloseLabel, map);
}

QB_REGISTER_COMPONENT(GoldBuyPopup) {
  r.Inherit<OrvPopup::PopupBase>();
  r.Field("GoldSprite", &GoldBuyPopup::GoldSprite);
  r.Field("GoldLabel", &GoldBuyPopup::GoldLabel);
  r.Field("BackLight", &GoldBuyPopup::BackLight);
  r.Field("Sprite", &GoldBuyPopup::Sprite);
  r.Field("CloseLabel", &GoldBuyPopup::CloseLabel);
  r.Method("CompleteButtonClick", &GoldBuyPopup::CompleteButtonClick);
}
