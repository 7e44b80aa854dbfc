#include "popups/gamble/gamble_popup.h"

#include <array>
#include <cmath>
#include <string>

#include "data/data_manager.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/templates/remap.h"
#include "framework/util/existing_data_manager.h"
#include "framework/util/util.h"
#include "popups/popup_labels.h"
#include "popups/popup_texts.h"

namespace popups {

namespace {

// The icons fill this share of the reel's background width.
constexpr float kIconWidthShare = 0.614f;
// The reel runs five whole strips up and (almost) five down.
constexpr float kStripTurns = 5.f;
constexpr float kDigitChangeSeconds = 0.03f;
constexpr float kDigitSpinSeconds = 1.f;

engine::ui::Panel* PanelOf(OrvPopup::PopupBase& popup) {
  if (engine::ui::Panel* p = popup.m_Panel.get()) return p;
  return popup.gameObject()->GetComponent<engine::ui::Panel>();
}

}  // namespace

void GamblePopup::InitializePopup() {
  m_MeObject = engine::MakeHandle(gameObject());
  SetAppearAnimationType(DefineEnum::PopupAnimationType::Scale2);
  PercentList.clear();
  SetFonts({&GetLabel, &GetButtonLabel});
  for (const auto& label : MaterialCountLabel) SetFonts({&label});
  SetLabelText(GetButtonLabel, "Common_Get");
}

// The reel's clipping panel sits just above the window. It takes the popup panel's values
// once the popup manager has given the popup its place in the popup band: taken from the
// template before that, the reel would draw in a queue below its own window.
void GamblePopup::CreateInit() {
  engine::ui::Panel* own = PanelOf(*this);
  engine::ui::Panel* reel = CellPanel.get();
  if (!own || !reel) return;
  reel->SetDepth(own->depth() + 1);
  reel->SetStartingRenderQueue(own->startingRenderQueue().value_or(own->renderQueue()) + 20);
}

// The store calls GambleMaterial as it opens the window; a window opened by its kind alone
// still plays its gamble.
void GamblePopup::StartPopup() { GambleMaterial(); }

bool GamblePopup::GambleMaterial() {
  if (m_bStarted) return true;
  DataManager* dm = framework::ExistingDataManager();
  if (!dm) return false;
  m_bStarted = true;

  const GambleDraw drawn = Rules().DrawAndCredit(*dm);
  materialRandomSeed = drawn.kind;
  nResultCount = drawn.amount;

  const engine::ui::Sprite* back = EquipBackgroundSprite.get();
  for (const auto& icon : EquipmentMaterialSprites) {
    engine::ui::Sprite* s = icon.get();
    if (!s) continue;
    s->MakePixelPerfect();
    if (back) s->SetWidth(static_cast<int>(static_cast<float>(back->width()) * kIconWidthShare));
  }
  const engine::ui::Sprite* first = EquipmentMaterialSprites.empty() ? nullptr : EquipmentMaterialSprites[0].get();
  fFixHeight = first ? static_cast<float>(first->height()) / 132.f * 132.f : 0.f;
  for (size_t i = 0; i < EquipmentMaterialsTransform.size(); ++i)
    if (engine::GameObject* g = EquipmentMaterialsTransform[i].get())
      g->SetLocalPosition({0, -fFixHeight * static_cast<float>(i), 0});

  ingFlag = true;
  state = GambleState::Start;
  StartCoroutine(EquipmentMaterialRoulette(Rules().IconCount(), materialRandomSeed), "EquipmentMaterialRoulette");
  return true;
}

void GamblePopup::GetMaterial() {
  if (!ingFlag) ClosePopup();
}

void GamblePopup::ListInitialize(float distance) {
  PercentList.clear();
  PercentList.reserve(kEaseSteps);
  const float rate = Util::getAccelRate(std::fabs(distance), 1.f);
  for (int n = 0; n < kEaseSteps; ++n) {
    const float t = std::fmin(static_cast<float>(n) / kEaseSteps, 1.f);
    PercentList.push_back(std::pow(rate, t * 60.f) / distance);
  }
}

void GamblePopup::PlaceIcon(size_t i, float y, float& offset) {
  if (i >= EquipmentMaterialsTransform.size()) return;
  if (engine::GameObject* g = EquipmentMaterialsTransform[i].get()) g->SetLocalPosition({0, y, 0});
  if (y >= fFixHeight) offset -= static_cast<float>(Rules().IconCount()) * fFixHeight;
}

engine::Routine GamblePopup::EquipmentMaterialRoulette(int32_t iconCount, int32_t kind) {
  const float h = fFixHeight;
  const auto count = static_cast<size_t>(iconCount);
  const auto row = [h](size_t i) { return h * static_cast<float>(i); };

  // Spin-up: every icon travels five strips, speeding up.
  const float up = kStripTurns * static_cast<float>(iconCount) * h;
  ListInitialize(up);
  std::vector<float> offsets(count, 0.f);
  for (int n = 0; n < kEaseSteps; ++n) {
    for (size_t i = 0; i < count; ++i) PlaceIcon(i, row(i) + PercentList[static_cast<size_t>(n)] * up + offsets[i], offsets[i]);
    if (n == kEaseSteps - 1) {
      for (size_t i = 0; i < count; ++i) PlaceIcon(i, row(i) + up + offsets[i], offsets[i]);
      state = GambleState::End;
    }
    co_await engine::NextFrame{};
  }

  // Spin-down: k rows short of five strips, so that the drawn kind stops where icon 0 began.
  const float down = up - static_cast<float>(kind) * h;
  ListInitialize(down);
  offsets.assign(count, down);
  for (int n = kEaseSteps - 1; n >= 0; --n) {
    for (size_t i = 0; i < count; ++i)
      PlaceIcon(i, row(i) + offsets[i] - PercentList[static_cast<size_t>(n)] * down, offsets[i]);
    if (n == 0) break;
    co_await engine::NextFrame{};
  }
  CounRoulette();
}

void GamblePopup::CounRoulette() {
  const int32_t amount = nResultCount;
  static constexpr std::array<int32_t, kDigitCount> kPowers = {100000, 10000, 1000, 100, 10, 1};
  int32_t digits = 0;
  for (size_t j = 0; j < kPowers.size(); ++j)
    if (amount >= kPowers[j]) {
      digits = kDigitCount - static_cast<int32_t>(j);
      break;
    }
  if (amount <= 0) {
    // An item that needs no material wins none: the window says so and Get closes it.
    if (!MaterialCountLabel.empty()) SetLabel(MaterialCountLabel[0], "0");
    ShowResult();
    return;
  }
  int32_t power = 1;
  for (int32_t p = 0; p < digits && static_cast<size_t>(p) < MaterialCountLabel.size(); ++p, power *= 10)
    StartCoroutine(RandomSelectCount(static_cast<size_t>(p), amount / power % 10, static_cast<float>(p)),
                   "RandomSelectCount");
  StartCoroutine(EndGetLabelSetting(static_cast<float>(digits)), "EndGetLabelSetting");
}

engine::Routine GamblePopup::RandomSelectCount(size_t digitIndex, int32_t digit, float delay) {
  float waited = 0;
  while (waited < delay) {
    waited += engine::Time::deltaTime();
    co_await engine::NextFrame{};
  }
  float change = 0, run = 0;
  while (true) {
    const float dt = engine::Time::deltaTime();
    change += dt;
    run += dt;
    engine::ui::Label* label = MaterialCountLabel[digitIndex].get();
    if (change >= kDigitChangeSeconds) {
      if (label) label->SetText(std::to_string(engine::Random::Range(0, 10)));
      change = 0;
    }
    if (run >= kDigitSpinSeconds) {
      if (label) label->SetText(std::to_string(digit));
      co_return;
    }
    co_await engine::NextFrame{};
  }
}

engine::Routine GamblePopup::EndGetLabelSetting(float wait) {
  float clock = 0;
  while (clock <= wait) {
    clock += engine::Time::deltaTime();
    co_await engine::NextFrame{};
  }
  ShowResult();
}

void GamblePopup::ShowResult() {
  SetLabel(GetLabel, FormatText(Rules().ResultFormatKey(), Rules().KindName(materialRandomSeed), nResultCount));
  ingFlag = false;
}

void GamblePopup::RemapReferences(const engine::CloneMap& map) {
  PopupBase::RemapReferences(map);
  engine::templates::Remap(EquipBackgroundSprite, map);
  engine::templates::Remap(GetLabel, map);
  engine::templates::Remap(GetButtonLabel, map);
  engine::templates::Remap(CellPanel, map);
  for (auto& s : EquipmentMaterialSprites) engine::templates::Remap(s, map);
  for (auto& g : EquipmentMaterialsTransform) engine::templates::Remap(g, map);
  for (auto& l : MaterialCountLabel) engine::templates::Remap(l, map);
}

}  // namespace popups
