#pragma once
// TreasurePopup: the window a tapped treasure chest opens ("Prefab/Popup/TreasurePopup").
// It offers gold measured against the wave's monsters (G, the sum of their most gold): G
// for free, ten times G for a rewarded video, twenty times G for five magic stones (the
// last only offered while the player holds five), and names the two hero stats that twenty
// times G would raise the most. The gold comes as piles of coins thrown onto the field and
// collected 2 s later; the battle, paused by the tap, resumes when a choice has paid.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/popup/popup_base.h"

class DataManager;

namespace battle {

class TreasurePopup : public OrvPopup::PopupBase {
  QB_COMPONENT(TreasurePopup)
 public:
  using LabelRef = engine::Handle<engine::ui::Label>;
  using ObjectRef = engine::Handle<engine::GameObject>;

  // One hero stat's line of the hint: the upgrades the gold would pay for.
  struct UpgrageObject {
    int32_t Count = 0;
    bool use = false;
  };

  LabelRef TitleLabel, GoldLabel, GoldGoldLabel, AdAfterLabel, AdAfterGoldLabel, MagicStoneUseLabel,
      MagicStoneGoldLabel, UpgradeLabel;
  LabelRef MagicStoneButtonLabel, GetButtonLabel, ADButtonLabel, GetButton2Label, AdButton2Label;
  LabelRef AdAfterMagicLabel, MagicLabel;  // only take the language's font
  // The three-choice row, and the two-choice row shown while magic stones are short.
  ObjectRef MagicStoneButton, GetButton, ADButton, GetButton2, ADButton2;

  std::string StringB;
  std::vector<UpgrageObject> UpgradeObjectList;
  // A template may carry it false: the popup then only resumes and closes.
  bool goldFlag = true;
  DataManager* DM = nullptr;

  void InitializePopup() override;

  void GetButtonClick();
  void AdButtonClick();
  void MagicStoneClick();
  void OnAdsShowResultCallBack(bool finished);

  void UpObjectAdd(int32_t count);
  // Appends the best stat not yet named; lineflag 1 adds "or" for the next line, 0 ends the
  // hint and shows it.
  void setUpgrade(int32_t lineflag);

  // True once a choice has paid: the window closes and takes no second choice.
  bool isPaid() const { return m_bPaid; }

  void RemapReferences(const engine::CloneMap& map) override;

 private:
  // n piles of gold each onto the field, collected 2 s later.
  void ThrowPiles(int32_t piles, int32_t gold);
  // The first paying choice: no other button answers any more.
  bool TakeChoice();
  void ResumeAndClose();

  bool m_bPaid = false;
};

}  // namespace battle
