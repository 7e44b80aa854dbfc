#pragma once
// BossResultPopup: the end of a boss fight ("Prefab/Popup/BossResultPopup"): cleared or
// failed, the previous best and this score, and the rewards of the step reached. The rewards
// and the new records are decided when it opens and take effect together when it closes (OK
// or the back key), once, with one save; then the boss stage list opens again.
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/label.h"
#include "framework/popup/popup_base.h"
#include "menus/boss/boss_rewards.h"

class BossResultPopup : public OrvPopup::PopupBase {
  QB_COMPONENT(BossResultPopup)
 public:
  int32_t WMaterial = 0, AMaterial = 0, SMaterial = 0, HMaterial = 0;
  int32_t SRune = 0, CRune = 0, ERune = 0, ARune = 0, HRune = 0;
  int32_t Gold = 0, MagicStone = 0;
  engine::Handle<engine::ui::Label> PopupTitleLabel, PrevScoreTitleLabel, NowScoreTitleLabel, PrevScoreLabel,
      NowScoreLabel, ButtonLabel, NewRecordLabel;
  std::vector<engine::Handle<engine::ui::Label>> RewardLabels;  // 11, in the rewards' order
  engine::Handle<engine::GameObject> NewRecordSprite;
  std::string GoldFormat = "{0:#,##0}";

  // Draws the rolls (tests script them); the engine's random range by default.
  static void SetRollForTests(menus::BossRoll roll);

  void InitializePopup() override;
  void ClickOkButton();
  void DeleteMethod();

  bool granted() const { return m_bGranted; }
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  menus::BossRewardList Rewards() const;
  void SetRewards(const menus::BossRewardList& r);

  DefineStruct::WorldBossStageData m_Records;  // taken over when the popup closes
  int32_t m_nStage = 0;
  bool m_bDecided = false;
  bool m_bGranted = false;
};
