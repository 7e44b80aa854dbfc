#pragma once
// CharacerCellUpObject: the header row of the character tab ("Prefab/Cell/
// CharacterCellObjectUp"): the hero's stat summary in twelve labels, the story gold bonus,
// the automatic upgrade under its lock cover (gone once the furthest wave is past 20) and
// the rune button with its marker. The equipment tab shows the same summary.
#include <array>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/label.h"
#include "menus/menu_cell.h"

class DataManager;

namespace menus {

inline constexpr size_t kSummaryLabelCount = 12;

// The twelve summary texts, label by label, from the game state and the nine format texts
// (Att, SwordAtt, Cri, Hp, Def, Heal, Equip, CriEquip, Acc, in this order).
struct SummaryFormats {
  std::string att, swordatt, cri, hp, def, heal, equipmentString, criString, accString;
};
std::array<std::string, kSummaryLabelCount> SummaryTexts(const DataManager& dm, const SummaryFormats& formats);
SummaryFormats FetchSummaryFormats();

}  // namespace menus

class CharacerCellUpObject : public menus::MenuCell {
  QB_COMPONENT(CharacerCellUpObject)
 public:
  // The creation step: formats, captions, the lock text, the fonts, and a first redraw.
  void Awake() override;
  // The lock cover goes in the first frame in which the furthest wave is past 20.
  void Update() override;

  void UpdateCell();
  void AutoUpgradeButtonClick();
  void ClickRuneButton();

  std::vector<engine::Handle<engine::ui::Label>> StatLabelList;
  engine::Handle<engine::GameObject> AutoUpgrade;
  engine::Handle<engine::GameObject> CharacterFaceSprite;
  engine::Handle<engine::GameObject> Lock;
  engine::Handle<engine::ui::Label> LockLabel;
  engine::Handle<engine::ui::Label> StoryCompleteAccPercentLabel;
  engine::Handle<engine::ui::Label> NameLabel, StoryCompleteRewardTextLabel, AttackTextLabel, DefTextLabel,
      AutoUpgradeLabel, RuneUpgradeLabel;
  engine::Handle<engine::GameObject> RuneUpgradePossibleSprite;

  static constexpr const char* StoryCompleteString = "{0:#,##0}%";

 protected:
  void FullRedraw() override { UpdateCell(); }

 private:
  menus::SummaryFormats m_formats;
  engine::Handle<DataManager> DM;
};
