#include "popups/banner_popup.h"

#include <array>
#include <optional>

#include "data/common_header.h"
#include "data/data_manager.h"
#include "data/store_address.h"
#include "engine/core/application.h"
#include "engine/core/random.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/remap.h"
#include "framework/util/existing_data_manager.h"

using DefineEnum::OrvCountryCode;

namespace {

using Objects = std::vector<engine::Handle<engine::GameObject>>;

void ShowOnly(const Objects& list, std::optional<size_t> shown) {
  for (size_t i = 0; i < list.size(); ++i)
    if (engine::GameObject* g = list[i].get()) g->SetActive(shown && *shown == i);
}

OrvCountryCode Language() {
  const DataManager* dm = framework::ExistingDataManager();
  return dm ? dm->m_eCountryCode : OrvCountryCode::None;
}

}  // namespace

void BannerPopup::InitializePopup() {
  BindPopupParts();
  SetAppearAnimationType(DefineEnum::PopupAnimationType::Scale2);
  if (DataManager* dm = framework::ExistingDataManager()) dm->GamePause(true);
  DeleteDelegate = [self = engine::MakeHandle(this)] {
    if (BannerPopup* p = self.get()) p->DeleteMethod();
  };
  Setting();
}

void BannerPopup::PlaceStrip() {
  engine::ui::Panel* own = m_Panel.get();
  if (!own) own = gameObject()->GetComponent<engine::ui::Panel>();
  engine::ui::Panel* strip = BottomScrollView.get();
  if (!own || !strip) return;
  strip->SetStartingRenderQueue(own->startingRenderQueue().value_or(own->renderQueue()) + 10);
  strip->SetDepth(own->depth() + 20);
  strip->SetSortingOrder(own->sortingOrder() + 1);
}

void BannerPopup::EnablePopup() { PlaceStrip(); }

// The first enabling comes before the popup manager gives the popup its place in the popup
// band; the strip takes the final values again, or it would draw below its own window.
void BannerPopup::CreateInit() { PlaceStrip(); }

void BannerPopup::LateUpdatePopup() {
  engine::ui::Sprite* image = Image.get();
  if (image && !closeFlag && image->alpha() != 1.f) image->SetAlpha(1.f);
}

void BannerPopup::Setting() {
  static constexpr std::array<BannerType, 3> kPicks = {BannerType::Slot5, BannerType::Slot4, BannerType::Slot2};
  GameChange(kPicks[static_cast<size_t>(engine::Random::Range(0, 3))]);
}

void BannerPopup::GameChange(BannerType slot) {
  bannerType = slot;
  ShowOnly(GameADs, std::nullopt);
  const OrvCountryCode lang = Language();
  const auto show = [this](size_t banner) { ShowOnly(GameADs, banner); };
  switch (slot) {
    case BannerType::Slot1:
      show(4);
      ShowOnly(Slot1Language, lang == OrvCountryCode::KR ? 0u : lang == OrvCountryCode::JP ? 2u : 1u);
      break;
    case BannerType::Slot2:
      show(2);
      break;
    case BannerType::Slot3:
      show(3);
      break;
    case BannerType::Slot4:
      show(1);
      ShowOnly(Slot4Language, lang == OrvCountryCode::KR   ? 2u
                              : lang == OrvCountryCode::JP ? 3u
                              : lang == OrvCountryCode::TW ? 1u
                                                           : 0u);
      break;
    case BannerType::Slot5:
      show(0);
      ShowOnly(Slot5Language, lang == OrvCountryCode::KR ? 0u : lang == OrvCountryCode::TW ? 1u : 2u);
      break;
    default:
      break;
  }
}

void BannerPopup::ClickGameChange1() { GameChange(BannerType::Slot5); }
void BannerPopup::ClickGameChange2() { GameChange(BannerType::Slot4); }
void BannerPopup::ClickGameChange3() { GameChange(BannerType::Slot2); }
void BannerPopup::ClickGameChange4() { GameChange(BannerType::Slot1); }
void BannerPopup::ClickGameChange5() { GameChange(BannerType::Slot0); }

std::string BannerPopup::StoreAddress(BannerType slot) {
  const int32_t s = DefineEnum::ToInt(slot);
  if (s == 0) return kOwnStorePage;
  if (s < 1 || s > 5) return {};
  const std::string package = CommonHeader::PromoPackage(s);
  if (package.empty()) return {};
  const std::string address = kStorePagePrefix + package;
  return data::IsOpenableStoreAddress(address) ? address : std::string();
}

void BannerPopup::ClickBannerButton() {
  if (const std::string address = StoreAddress(bannerType); !address.empty()) engine::Application::OpenURL(address);
}

void BannerPopup::DeleteMethod() {
  if (DataManager* dm = framework::ExistingDataManager()) dm->GamePause(false);
  closeFlag = true;
}

void BannerPopup::ExitButton() {
  DeleteMethod();
  ClosePopup();
}

void BannerPopup::RemapReferences(const engine::CloneMap& map) {
  PopupBase::RemapReferences(map);
  engine::templates::Remap(Image, map);
  engine::templates::Remap(BottomScrollView, map);
  for (Objects* list : {&GameADs, &Slot4Language, &Slot5Language, &Slot1Language})
    for (auto& g : *list) engine::templates::Remap(g, map);
}

QB_REGISTER_COMPONENT(BannerPopup) {
  using P = BannerPopup;
  r.Inherit<OrvPopup::PopupBase>();
  r.Field("Image", &P::Image);
  r.Field("GameADs", &P::GameADs);
  r.Field("Slot4Language", &P::Slot4Language);
  r.Field("Slot5Language", &P::Slot5Language);
  r.Field("Slot1Language", &P::Slot1Language);
  r.Field("BottomScrollView", &P::BottomScrollView);
  r.Method("ClickGameChange1", &P::ClickGameChange1);
  r.Method("ClickGameChange2", &P::ClickGameChange2);
  r.Method("ClickGameChange3", &P::ClickGameChange3);
  r.Method("ClickGameChange4", &P::ClickGameChange4);
  r.Method("ClickGameChange5", &P::ClickGameChange5);
  r.Method("ClickBannerButton", &P::ClickBannerButton);
  r.Method("ExitButton", &P::ExitButton);
}
