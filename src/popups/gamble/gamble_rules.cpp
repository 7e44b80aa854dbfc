#include "popups/gamble/gamble_rules.h"

#include <algorithm>
#include <array>
#include <limits>

#include "data/common_header.h"
#include "data/data_manager.h"
#include "engine/core/random.h"
#include "popups/popup_texts.h"

using DefineEnum::EquipmentType;
using DefineEnum::RuneType;

namespace popups {

namespace {

// Six digit labels show the amount.
constexpr int32_t kMaxShownAmount = 999999;

class MaterialRules final : public GambleRules {
 public:
  int32_t IconCount() const override { return DefineEnum::ToInt(EquipmentType::MAX); }
  GambleDraw DrawAndCredit(DataManager& dm) const override {
    GambleDraw d;
    d.kind = engine::Random::Range(0, IconCount());
    const int32_t need = std::max(0, dm.GetEquipToIndex(static_cast<EquipmentType>(d.kind)).nMaterialNeedCount);
    const int64_t upper = std::min<int64_t>(int64_t{10} * need, std::numeric_limits<int32_t>::max());
    d.amount = std::min(engine::Random::Range(need, static_cast<int32_t>(upper)), kMaxShownAmount);
    dm.AddDropItem(d.kind, d.amount);
    return d;
  }
  std::string KindName(int32_t kind) const override {
    static constexpr std::array<const char*, 4> kKeys = {"MaterialText_Weapon", "MaterialText_Armor",
                                                         "MaterialText_Shield", "MaterialText_Helmet"};
    return kind >= 0 && kind < IconCount() ? Text(kKeys[static_cast<size_t>(kind)]) : std::string();
  }
  const char* ResultFormatKey() const override { return "EquipmentMaterialGetComment"; }
};

class RuneRules final : public GambleRules {
 public:
  int32_t IconCount() const override { return DefineEnum::ToInt(RuneType::Max); }
  GambleDraw DrawAndCredit(DataManager& dm) const override {
    GambleDraw d;
    d.kind = engine::Random::Range(0, IconCount());
    d.amount = static_cast<int32_t>(
        engine::Random::Range(CommonHeader::RuneGamblePercent.x, CommonHeader::RuneGamblePercent.y));
    const auto it = dm.m_vRuneInfoList.find(static_cast<RuneType>(d.kind));
    if (it != dm.m_vRuneInfoList.end() && it->second) it->second->nRuneValue += d.amount;
    return d;
  }
  std::string KindName(int32_t kind) const override {
    // The runes' letters are no text of the table: the same in every language.
    static constexpr std::array<const char*, 5> kLetters = {"S", "C", "E", "A", "H"};
    return kind >= 0 && kind < IconCount() ? kLetters[static_cast<size_t>(kind)] : "";
  }
  const char* ResultFormatKey() const override { return "RuneBuyPopup_Text"; }
};

}  // namespace

const GambleRules& MaterialGambleRules() {
  static const MaterialRules rules;
  return rules;
}

const GambleRules& RuneGambleRules() {
  static const RuneRules rules;
  return rules;
}

}  // namespace popups
