#include "popups/cheet_popup.h"

#include <charconv>

#include "data/data_manager.h"
#include "data/ports/developer_tools.h"
#include "data/ports/fighters.h"
#include "engine/core/log.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/remap.h"
#include "engine/ui/text_field.h"
#include "framework/util/existing_data_manager.h"

namespace {

constexpr int32_t kMaterialKinds = 4;

std::shared_ptr<data::IDeveloperTools> Tools() {
  if (!data::DeveloperModeEnabled()) return nullptr;
  const DataManager* dm = framework::ExistingDataManager();
  return dm ? dm->ProgressPorts.developer.lock() : nullptr;
}

// The game-state object, in developer mode only.
DataManager* DeveloperState() { return data::DeveloperModeEnabled() ? framework::ExistingDataManager() : nullptr; }

}  // namespace

void CheetPopup::InitializePopup() {
  m_MeObject = engine::MakeHandle(gameObject());
  SetAppearAnimationType(DefineEnum::PopupAnimationType::Scale2);
}

void CheetPopup::StartPopup() {
  if (data::DeveloperModeEnabled()) return;
  engine::log::Warning("CheetPopup: the developer panel needs developer.enabled = 1");
  ClosePopup();
}

void CheetPopup::GameReset() {
  const auto tools = Tools();
  if (!tools) return;
  tools->GameInitButton();
  ClosePopup();
}

void CheetPopup::GoldPlus() {
  if (const auto tools = Tools()) tools->GameMoney1000Button();
}

void CheetPopup::MagicStonePlus() {
  if (const auto tools = Tools()) tools->GameWaveResetButton();
}

void CheetPopup::AutoSkill() {
  if (const auto tools = Tools()) tools->AutoSkillCheck();
}

void CheetPopup::AutoAI() {
  if (const auto tools = Tools()) tools->AutoAchievementCheck();
}

void CheetPopup::AutoStatUpgrade() {
  if (const auto tools = Tools()) tools->AutoStatUpgradeCheck();
}

void CheetPopup::GaugeOnOff() {
  DataManager* dm = DeveloperState();
  if (!dm) return;
  dm->GaugeOnOffFlag = !dm->GaugeOnOffFlag;
  for (const auto& entry : dm->MonsterManager)
    if (const auto monster = entry.lock()) monster->GaugeOnOff(dm->GaugeOnOffFlag);
}

std::optional<int32_t> CheetPopup::ParseCount(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
  int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

void CheetPopup::EquipmentMaterial() {
  DataManager* dm = DeveloperState();
  const engine::ui::Label* label = EquipmentMaterialLabel.get();
  if (!dm || !label) return;
  // The label shows a caret while its field is being typed into: the field holds the value.
  const auto* field = label->gameObject()->GetComponent<engine::ui::TextField>();
  const auto count = ParseCount(field ? field->value() : label->text());
  if (!count) return;
  // The data layer refuses a negative count: nothing changes then.
  for (int32_t material = 0; material < kMaterialKinds; ++material) dm->AddDropItem(material, *count);
}

void CheetPopup::RemapReferences(const engine::CloneMap& map) {
  PopupBase::RemapReferences(map);
  engine::templates::Remap(EquipmentMaterialLabel, map);
}

QB_REGISTER_COMPONENT(CheetPopup) {
  using P = CheetPopup;
  r.Inherit<OrvPopup::PopupBase>();
  r.Field("EquipmentMaterialLabel", &P::EquipmentMaterialLabel);
  r.Method("GameReset", &P::GameReset);
  r.Method("GoldPlus", &P::GoldPlus);
  r.Method("MagicStonePlus", &P::MagicStonePlus);
  r.Method("AutoSkill", &P::AutoSkill);
  r.Method("AutoAI", &P::AutoAI);
  r.Method("AutoStatUpgrade", &P::AutoStatUpgrade);
  r.Method("GaugeOnOff", &P::GaugeOnOff);
  r.Method("EquipmentMaterial", &P::EquipmentMaterial);
}
