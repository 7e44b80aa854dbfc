/*
 * Draws one rune's row and carries out its level-up. The popup hands over the rune type through
 * DataSetting, which picks the icon and name and draws values, cost and level from the shared
 * DataManager. Update then keeps the button's picture in step with affordability until the
 * completed mark is shown. A click raises the level in DataManager first and redraws from it, then
 * passes the change on to the popup's stock labels and the character tab.
 */
#include "menus/rune/rune_cell_object.h"

#include <array>
#include <string>

#include "data/data_manager.h"
#include "engine/templates/component_registry.h"
#include "engine/ui/format.h"
#include "framework/lists/list_manager.h"
#include "framework/util/existing_data_manager.h"
#include "menus/menu_feedback.h"
#include "menus/menu_texts.h"
#include "menus/rune/rune_popup.h"

using namespace DefineEnum;

namespace {

// One entry per rune; the enum's number is the index into the table, so the entries must keep the
// enum's order.
struct RuneLook {
  const char* icon;
  const char* nameKey;
};

// By RuneType: Speed, Critical, Escape, Attack, Heal.
constexpr std::array<RuneLook, 5> kLooks = {{
    {"ui_runic_1", "RunePopup_AttackSpeed"},
    {"ui_runic_5", "RunePopup_Critical"},
    {"ui_runic_2", "RunePopup_Dex"},
    {"ui_runic_3", "RunePopup_FairyAttack"},
    {"ui_runic_4", "RunePopup_FairyHeal"},
}};

// Gives null for a type outside the table, and DataSetting then leaves icon and title as they are.
const RuneLook* LookOf(RuneType type) {
  const int i = ToInt(type);
  return i >= 0 && static_cast<size_t>(i) < kLooks.size() ? &kLooks[static_cast<size_t>(i)] : nullptr;
}

// The attack speed is a plain number; the other boosts are percentages.
const char* ValueFormat(RuneType type) {
  return type == RuneType::Speed ? RuneCellObject::format : RuneCellObject::formatPer;
}

void Show(const engine::Handle<engine::GameObject>& obj, bool shown) {
  if (engine::GameObject* g = obj.get()) g->SetActive(shown);
}

// Null when the rune has no record; the callers then count it as level 0, which is drawn as
// "Lv.1".
const DefineStruct::RuneInfo* RuneState(const DataManager& dm, RuneType type) {
  const auto it = dm.m_vRuneInfoList.find(type);
  return it != dm.m_vRuneInfoList.end() ? it->second.get() : nullptr;
}

}  // namespace

// The title and text labels are the same ones DataSetting fills, so these placeholders have to be
// written before it runs.
void RuneCellObject::Awake() {
  menus::MenuSetText(RuneTitleLabel, menus::MenuText("RunePopupTitleText"));
  menus::MenuSetText(RuneTextLabel, menus::MenuText("RunePopupLittleText"));
  for (const auto* label : {&RuneTitleLabel, &RuneTextLabel, &RuneBuyLabel}) menus::MenuFont(*label);
}

// An active completed mark ends the check, as the button is hidden by then.
void RuneCellObject::Update() {
  const engine::GameObject* complete = CompleteObject.get();
  if (complete && complete->activeSelf()) return;
  const DataManager* dm = framework::ExistingDataManager();
  if (!dm) return;
  SetButtonPicture(dm->isPossibleRuneLevelup(eType) ? kAffordableSprite : kUnaffordableSprite);
}

// Sprite and button each hold a picture name, so both must match before the work is skipped; a
// missing one counts as matching.
void RuneCellObject::SetButtonPicture(const char* picture) {
  engine::ui::Sprite* sprite = UpgradeButtonSprite.get();
  engine::ui::Button* button = UpgradeButton.get();
  // Unchanged: no string work per frame.
  if ((!sprite || sprite->spriteName() == picture) && (!button || button->normalSprite() == picture)) return;
  if (sprite) sprite->SetSpriteName(picture);
  if (button) button->SetNormalSprite(picture);
}

void RuneCellObject::DataSetting(RuneType type, RunePopup* parent) {
  eType = type;
  m_Parent = engine::MakeHandle(parent);
  if (const RuneLook* look = LookOf(type)) {
    if (engine::ui::Sprite* icon = RuneSprite.get()) icon->SetSpriteName(look->icon);
    menus::MenuSetText(RuneTitleLabel, menus::MenuText(look->nameKey));
  }
  DrawValues(true);
  DrawLevel();
}

float RuneCellObject::GetDefaultValue() const {
  const DataManager* dm = framework::ExistingDataManager();
  if (!dm) return 0.f;
  switch (eType) {
    case RuneType::Speed: return dm->GetHeroAttTimeToLevel(HeroStatType::AttSpeed);
    case RuneType::Critical: return static_cast<float>(dm->GetHeroStatToLevel(HeroStatType::CtPercent));
    case RuneType::Escape: return static_cast<float>(dm->GetHeroStatToLevel(HeroStatType::Dex));
    default: return 0.f;
  }
}

// The text shows the hero's base plus the boost: with a speed base of 1.5 and boosts of 0.1 now
// and 0.2 next, it reads "1.60 -> 1.70".
void RuneCellObject::DrawValues(bool resetPicture) {
  const DataManager* dm = framework::ExistingDataManager();
  if (!dm) return;
  const float base = GetDefaultValue();
  const char* valueFormat = ValueFormat(eType);
  const std::string now = engine::ui::Format(valueFormat, base + dm->GetRuneAbillityValue(eType, 0));
  // At the last level there is no next value or cost to look up, so this branch returns before
  // both.
  if (dm->isCompleteRuneLevelUp(eType)) {
    menus::MenuSetText(RuneTextLabel, now);
    Show(UpgradeButtonObject, false);
    Show(CompleteObject, true);
    return;
  }
  menus::MenuSetText(RuneTextLabel,
                     now + " -> " + engine::ui::Format(valueFormat, base + dm->GetRuneAbillityValue(eType, 1)));
  const DefineStruct::RuneInfo* rune = RuneState(*dm, eType);
  // Costs are looked up by the stored level, which counts from 0: a row reading "Lv.1" asks for
  // level 0.
  const int32_t cost = dm->GetRuneData(eType, rune ? rune->nRuneLevel : 0).nCost;
  menus::MenuSetText(RuneBuyLabel, std::to_string(cost) + menus::MenuText("RunePopupTitleText"));
  if (resetPicture) SetButtonPicture(kAffordableSprite);
}

void RuneCellObject::DrawLevel() {
  const DataManager* dm = framework::ExistingDataManager();
  const DefineStruct::RuneInfo* rune = dm ? RuneState(*dm, eType) : nullptr;
  menus::MenuSetText(RuneLevelLabel, "Lv." + std::to_string((rune ? rune->nRuneLevel : 0) + 1));
}

// The picture does not disable the button, so affordability is asked again here. RuneLevelup must
// come before the drawing calls, since they read the new level from DataManager.
void RuneCellObject::ButtonClick() {
  DataManager* dm = framework::ExistingDataManager();
  if (!dm || !dm->isPossibleRuneLevelup(eType)) return;
  dm->RuneLevelup(eType);
  DrawValues(false);  // the button's picture follows in the next frame's check
  if (RunePopup* parent = m_Parent.get()) parent->DataUpdate();
  // The registered stat rows are told to refresh, since a rune adds to the hero's own figures.
  ListManager::GetInstance()->UpgradeAllCell(ListViewType::CharacterStatTab);
  DrawLevel();
  menus::PlayRowUpgrade(RuneSprite ? RuneSprite->gameObject() : nullptr);
  dm->SetNewButtonActive(GameNewButtonUIType::CHARACTER, dm->isCharacterNewMarkWanted());
}

QB_REGISTER_COMPONENT(RuneCellObject) {
  r.Field("RuneSprite", &RuneCellObject::RuneSprite);
  r.Field("RuneTitleLabel", &RuneCellObject::RuneTitleLabel);
  r.Field("RuneTextLabel", &RuneCellObject::RuneTextLabel);
  r.Field("RuneBuyLabel", &RuneCellObject::RuneBuyLabel);
  r.Field("RuneLevelLabel", &RuneCellObject::RuneLevelLabel);
  r.Field("UpgradeButtonObject", &RuneCellObject::UpgradeButtonObject);
  r.Field("UpgradeButton", &RuneCellObject::UpgradeButton);
  r.Field("UpgradeButtonSprite", &RuneCellObject::UpgradeButtonSprite);
  r.Field("CompleteObject", &RuneCellObject::CompleteObject);
  r.Method("ButtonClick", &RuneCellObject::ButtonClick);
}
