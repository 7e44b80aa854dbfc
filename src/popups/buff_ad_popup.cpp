#include "popups/buff_ad_popup.h"

#include <array>
#include <utility>

#include "data/data_manager.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/remap.h"
#include "framework/util/existing_data_manager.h"
#include "popups/popup_labels.h"
#include "popups/popup_texts.h"

namespace {

// Frame text and buff text by StoreBuffType.
constexpr std::array<std::pair<const char*, const char*>, 5> kOfferTexts = {{
    {"BuffAddText1", "Popup_BuffAd_buffText1"},
    {"BuffAddText2", "Popup_BuffAd_buffText2"},
    {"BuffAddText1", "Popup_BuffAd_buffText3"},
    {"BuffAddText2", "Popup_BuffAd_buffText4"},
    {"BuffAddText2", "Popup_BuffAd_buffText5"},
}};

}  // namespace

void BuffAdPopup::InitializePopup() {
  BindPopupParts();
  SetAppearAnimationType(DefineEnum::PopupAnimationType::Scale2);
  const DataManager* dm = framework::ExistingDataManager();
  const int32_t type = dm ? DefineEnum::ToInt(dm->m_eNowBuffType) : -1;
  if (type >= 0 && static_cast<size_t>(type) < kOfferTexts.size()) {
    const auto& [frame, buff] = kOfferTexts[static_cast<size_t>(type)];
    popups::SetLabel(TextLabel, popups::FormatText(frame, engine::ui::Format(popups::Text(buff))));
  }
  popups::SetLabelText(CloseLabel, "Common_Close");
  popups::SetLabelText(ShowADLabel, "TreasurePopup_ButtonText2");
  popups::SetFonts({&CloseLabel, &ShowADLabel, &TextLabel});
}

void BuffAdPopup::ViewAd() {
  const DataManager* dm = framework::ExistingDataManager();
  const auto ads = dm ? dm->PlatformPorts.ads.lock() : nullptr;
  if (!ads) return;
  // Bound to this popup: a view that ends after it closed grants nothing.
  ads->ShowAdFor(engine::Handle<engine::Component>(this),
                 [self = engine::MakeHandle(this)](bool finished) {
                   if (BuffAdPopup* p = self.get()) p->OnAdsShowBuffResultCallback(finished);
                 });
}

void BuffAdPopup::OnAdsShowBuffResultCallback(bool finished) {
  if (!finished || isClosing()) return;
  DataManager* dm = framework::ExistingDataManager();
  if (!dm) return;
  dm->setAdLimitTime(DefineEnum::ToInt(dm->m_eNowBuffType));
  dm->UpAddAchievementCount(DefineEnum::AchievementConditionType::WatchAD);
  dm->UseBuffItem();
  ClosePopup();
}

void BuffAdPopup::RemapReferences(const engine::CloneMap& map) {
  PopupBase::RemapReferences(map);
  for (auto* label : {&TextLabel, &CloseLabel, &ShowADLabel}) engine::templates::Remap(*label, map);
}

QB_REGISTER_COMPONENT(BuffAdPopup) {
  r.Inherit<OrvPopup::PopupBase>();
  r.Field("TextLabel", &BuffAdPopup::TextLabel);
  r.Field("CloseLabel", &BuffAdPopup::CloseLabel);
  r.Field("ShowADLabel", &BuffAdPopup::ShowADLabel);
  r.Method("ViewAd", &BuffAdPopup::ViewAd);
}
