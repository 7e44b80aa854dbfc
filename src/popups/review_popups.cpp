#include "popups/review_popups.h"

#include "data/data_manager.h"
#include "engine/core/application.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/remap.h"
#include "framework/popup/popup_manager.h"
#include "framework/text/text_manager.h"
#include "framework/util/existing_data_manager.h"
#include "popups/popup_labels.h"

using DefineEnum::PopupAddType;

namespace {

std::string Text(const std::string& key) {
  auto* texts = OrvTextLanguage::TextManager::instance();
  return texts ? texts->GetText(key) : std::string();
}

void OpenTextPopup(const std::string& text, PopupAddType type) {
  if (OrvPopup::PopupManager* pm = OrvPopup::PopupManager::instance()) pm->CreateTextPopup(text, type);
}

void SetFonts(std::initializer_list<const engine::Handle<engine::ui::Label>*> labels) {
  auto* texts = OrvTextLanguage::TextManager::instance();
  if (!texts) return;
  for (const auto* label : labels) texts->SetFont(label->get());
}

}  // namespace

void KindReviewPopup::InitializePopup() {
  BindPopupParts();
  SetAppearAnimationType(DefineEnum::PopupAnimationType::Scale2);
  popups::SetLabelText(TextLabel, "Review_q1");
  popups::SetLabelText(OkLabel, "Review_a1");
  popups::SetLabelText(CancelLabel, "Review_a2");
}

void KindReviewPopup::ClickYesButton() {
  if (isClosing()) return;
  if (!bEnjoyfulFlag) {
    bEnjoyfulFlag = true;
    if (engine::ui::Label* text = TextLabel.get()) text->SetText(Text("Review_q2"));
    return;
  }
  engine::Application::OpenURL(popups::kGameStorePage);
  if (DataManager* dm = framework::ExistingDataManager()) dm->m_bMarketGoFlag = true;
  ClosePopup();
}

void KindReviewPopup::ClickNoButton() {
  if (isClosing()) return;
  OpenTextPopup(Text("Review_q3"), PopupAddType::Overlap);
  ClosePopup();
}

void KindReviewPopup::RemapReferences(const engine::CloneMap& map) {
  PopupBase::RemapReferences(map);
  for (auto* label : {&TextLabel, &OkLabel, &CancelLabel}) engine::templates::Remap(*label, map);
}

QB_REGISTER_COMPONENT(KindReviewPopup) {
  r.Inherit<OrvPopup::PopupBase>();
  r.Field("TextLabel", &KindReviewPopup::TextLabel);
  r.Field("OkLabel", &KindReviewPopup::OkLabel);
  r.Field("CancelLabel", &KindReviewPopup::CancelLabel);
  r.Method("ClickYesButton", &KindReviewPopup::ClickYesButton);
  r.Method("ClickNoButton", &KindReviewPopup::ClickNoButton);
}

void ReviewPopup::InitializePopup() {
  m_MeObject = engine::MakeHandle(gameObject());
  SetAppearAnimationType(DefineEnum::PopupAnimationType::Scale2);
  if (DataManager* dm = framework::ExistingDataManager()) ++dm->nReviewPopupActiveCount;
  SetFonts({&TextLabel, &NextLabel, &NoFunLabel, &MarrowFunLabel});
}

void ReviewPopup::NextButtonClick() {
  if (DataManager* dm = framework::ExistingDataManager(); dm && dm->nReviewPopupActiveCount > 2)
    dm->bReviewPopupCompleteFlag = true;
  ClosePopup();
}

void ReviewPopup::NoFunButtonClick() {
  if (DataManager* dm = framework::ExistingDataManager()) {
    dm->StoreAndAchievAddGold(kRewardGold);
    dm->bReviewPopupCompleteFlag = true;
    dm->SaveDataFile();
  }
  if (OrvPopup::PopupManager* pm = OrvPopup::PopupManager::instance())
    pm->CreatePopup(DefineEnum::PopupType::EmailSendPopup, PopupAddType::PrevDelete);
}

void ReviewPopup::MarrowFunButtonClick() {
  engine::Application::OpenURL(popups::kGameStorePage);
  isBackgroundFlag = true;
}

void ReviewPopup::OnApplicationPause(bool paused) {
  if (paused || !isBackgroundFlag) return;
  if (DataManager* dm = framework::ExistingDataManager()) dm->StoreAndAchievAddGold(kRewardGold);
  OpenTextPopup("10000보상을 받았습니다", PopupAddType::PrevDelete);
  isBackgroundFlag = false;
}

void ReviewPopup::RemapReferences(const engine::CloneMap& map) {
  PopupBase::RemapReferences(map);
  for (auto* label : {&TextLabel, &NextLabel, &NoFunLabel, &MarrowFunLabel}) engine::templates::Remap(*label, map);
}

QB_REGISTER_COMPONENT(ReviewPopup) {
  r.Inherit<OrvPopup::PopupBase>();
  r.Field("TextLabel", &ReviewPopup::TextLabel);
  r.Field("NextLabel", &ReviewPopup::NextLabel);
  r.Field("NoFunLabel", &ReviewPopup::NoFunLabel);
  r.Field("MarrowFunLabel", &ReviewPopup::MarrowFunLabel);
  r.Method("NextButtonClick", &ReviewPopup::NextButtonClick);
  r.Method("NoFunButtonClick", &ReviewPopup::NoFunButtonClick);
  r.Method("MarrowFunButtonClick", &ReviewPopup::MarrowFunButtonClick);
}

void EmailSendPopup::InitializePopup() {
  m_MeObject = engine::MakeHandle(gameObject());
  SetAppearAnimationType(DefineEnum::PopupAnimationType::Scale2);
}

void EmailSendPopup::SendMailClick() { ClosePopup(); }

QB_REGISTER_COMPONENT(EmailSendPopup) {
  r.Inherit<OrvPopup::PopupBase>();
  r.Method("SendMailClick", &EmailSendPopup::SendMailClick);
}
