// The hurdle reward window (its fixed texts; the rewards credited with the claim and saved)
// and the special-mission reward toast (icon, texts, its own clock, outside stack and list).
#include <string>
#include <vector>

#include "data/ports/progress_ports.h"
#include "engine/core/time.h"
#include "popups/hudle_reward_popup.h"
#include "popups/mission_reward_popup.h"
#include "reward_popup_fixture.h"

namespace {

using DefineEnum::HudleRewardType;
using DefineEnum::PopupType;
using engine::GameObject;

// The popup manager as the reward rules reach it.
class ManagerRewardPopups : public data::IRewardPopups {
 public:
  // The reward list is ignored here; the result only tells whether the manager handed back a popup
  // object, so a null from CreatePopup reads as "not opened".
  bool OpenHudleRewardPopup(const std::vector<DefineStruct::HudleRewardInfo>&) override {
    return OrvPopup::PopupManager::instance()->CreatePopup(PopupType::HudleRewardPopup,
                                                            DefineEnum::PopupAddType::Overlap) != nullptr;
  }
  void CreateToast(const std::string& msg) override { OrvPopup::PopupManager::instance()->CreateToast(msg); }
  void DeletePrevToast() override { OrvPopup::PopupManager::instance()->DeletePrevToast(); }
};

class HurdleTest : public poptest::RewardPopupTest {};

TEST_F(HurdleTest, TheRewardsOfKnownTypesAreCreditedAndSavedWithTheClaim) {
  const auto popups = std::make_shared<ManagerRewardPopups>();
  // Swapped in before the claim, so that HudleReward() reaches the real popup manager and the
  // window can be found in the scene further down.
  dm->ProgressPorts.popups = popups;
  auto hurdle = std::make_shared<DefineStruct::HudleRewardData>();
  hurdle->nWaveIndex = 100;
  // One row for each of three credited types with different counts, so a mix-up between them
  // shows. The last row carries type value 9 and count 99: the claim must still succeed, and the
  // exact totals below would be off by 99 if it landed on gold, the first material or the stones.
  hurdle->RewardInfo = {{100, HudleRewardType::Gold, 5000},
                        {100, HudleRewardType::WeaponMaterial, 3},
                        {100, HudleRewardType::MagicStone, 7},
                        {100, static_cast<HudleRewardType>(9), 99}};
  dm->vHudleRewardData = {hurdle};
  // The same wave number as nWaveIndex and the reward rows above; the claim is made for the wave
  // played last.
  dm->m_nLastPlayWave = 100;
  for (int i = 0; i < 4; ++i) {  // the four materials the item table would give
    // Both lists grow together, one entry per material, so that an index valid in one is valid in
    // the other.
    dm->vDropItemInfo.push_back(std::make_shared<DefineStruct::DropItemInfo>());
    dm->m_vHeroItemData.push_back(std::make_shared<DefineStruct::DropItemInfo>());
  }
  // Read before the claim, because the check below is on the difference of 3 and not on an assumed
  // starting count.
  const int32_t weapon = dm->GetDroptItemCount(0);
  ASSERT_TRUE(dm->HudleReward());
  EXPECT_EQ(dm->m_nGold, 5000);
  EXPECT_EQ(dm->GetDroptItemCount(0), weapon + 3);
  EXPECT_EQ(dm->m_nMagicStone, 7);
  EXPECT_TRUE(hurdle->bCompleteFlag);
  // The saved state is read back apart from dm, so a claim that changed memory without saving
  // would fail here.
  const auto saved = Saved();
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->m_nGold, 5000);
  EXPECT_EQ(saved->m_nMagicStone, 7);
  // The save holds one flag per hurdle row; with a single row the whole vector is one true.
  EXPECT_EQ(saved->vHudleRewardData, std::vector<bool>{true});

  // Gives the window its opening frames before its labels are read and its button is pressed.
  Frames(30);
  auto* p = GameObject::Find("HudleRewardPopup(Clone)")->GetComponent<HudleRewardPopup>();
  ASSERT_TRUE(p);
  EXPECT_EQ(p->TitleLabel->text(), "Milestone Reward");
  EXPECT_EQ(p->TextLabel->text(), "You reached a new milestone wave!");
  EXPECT_EQ(p->RewardLabel->text(), "Your rewards have been added!");
  EXPECT_EQ(p->FairyTitleLabel->text(), "A gift from the fairies");
  Click("HudleRewardPopup(Clone)/Window/OkButton", 30);
  EXPECT_EQ(pm->PopupOpenCount(), 0);
  EXPECT_EQ(dm->m_nGold, 5000) << "closing changes nothing";
  // bCompleteFlag was set by the first claim, so the same wave yields false and no second credit.
  EXPECT_FALSE(dm->HudleReward()) << "claimed once";
}

class MissionToastTest : public poptest::RewardPopupTest {
 public:
  void SetUp() override {
    RewardPopupTest::SetUp();
    // Fixes the step so that frame counts stand for seconds: 25 frames are 0.5 s and 65 frames are
    // 1.3 s. The timing checks below depend on it.
    engine::Time::SetFixedDeltaTime(0.02f);
  }
  // The toasts shown, oldest first.
  std::vector<MissionRewardPopup*> Toasts() const {
    // Collected from the children of the popup parent, as these toasts are in neither the popup
    // stack nor ToastPopupList. A child whose destruction is requested may still be attached, so
    // it is skipped and counts as gone; without a parent the list is empty.
    std::vector<MissionRewardPopup*> out;
    GameObject* parent = pm->PopupParent.get();
    for (size_t i = 0; parent && i < parent->childCount(); ++i)
      if (GameObject* c = parent->GetChild(i); !c->destroyRequested())
        if (auto* t = c->GetComponent<MissionRewardPopup>()) out.push_back(t);
    return out;
  }
};

TEST_F(MissionToastTest, ShowsTheIconAndTextsAtSixtyPercentOfTheFrame) {
  // Pairs of reward type and icon. 20 and -1 have no icon of their own and fall back to "ui_12",
  // the one type 0 uses, so neither end of the range may index past a table.
  const std::pair<int32_t, const char*> icons[] = {{0, "ui_12"},       {1, "ui_14"},       {2, "equipment_ui_11"},
                                                   {9, "ui_store_6"},  {11, "ui_runic_1"}, {12, "ui_runic_5"},
                                                   {15, "ui_runic_4"}, {20, "ui_12"},      {-1, "ui_12"}};
  for (const auto& [type, icon] : icons) {
    // Only the type changes between rounds; the text shows the last argument, 250. Toasts of
    // earlier rounds are still up, since nine rounds of one frame are far less than a toast's
    // life, which is why the newest is taken from the back.
    pm->CreateMissionRewardToast(3, 100, type, 250);
    Frames(1);
    MissionRewardPopup* t = Toasts().back();
    EXPECT_EQ(t->RewardSprite->spriteName(), icon) << type;
    EXPECT_EQ(t->TextLabel->text(), "250 received!");
    EXPECT_EQ(t->TitleLabel->text(), "Special Mission Reward");
    EXPECT_EQ(t->RewardSprite->width(), 90) << "60 % of a 150 frame";
    EXPECT_EQ(t->RewardSprite->height(), 90);
  }
}

TEST_F(MissionToastTest, TwoToastsOverlapEachOnItsOwnClockOutsideStackAndList) {
  pm->CreateMissionRewardToast(0, 10, 0, 100);
  Frames(1);
  MissionRewardPopup* first = Toasts().at(0);
  // The height after one frame is the base for the rise measured in the loop below.
  const float startY = first->gameObject()->localPosition().y;
  Frames(25);  // half a second apart
  pm->CreateMissionRewardToast(1, 20, 1, 5);
  Frames(1);
  ASSERT_EQ(Toasts().size(), 2u);
  EXPECT_EQ(pm->PopupOpenCount(), 0);
  EXPECT_TRUE(pm->ToastPopupList.empty());
  // Nothing that clears popups or toasts touches them.
  pm->DeletePrevToast();
  // Both clearing calls run before the next look at the toasts, and a frame follows so that any
  // destruction they asked for would take effect.
  pm->CloseAllPopup();
  // False means the back key found no popup to close, even with two toasts on screen.
  EXPECT_FALSE(pm->AndroidBackKeyPopupCheck());
  Frames(1);
  ASSERT_EQ(Toasts().size(), 2u);
  MissionRewardPopup* second = Toasts().at(1);

  int firstGoneAt = -1, secondGoneAt = -1;
  float risen = 0;
  // Handles rather than the raw pointers above, because the loop runs past the end of both toasts;
  // a handle tests false once its object is gone.
  const engine::Handle<GameObject> a(first->gameObject()), b(second->gameObject());
  // Starts at 28 because that many frames have run since the first toast was created: 1 + 25 + 1 +
  // 1. The end at 140 lies well past the 91 expected for the second.
  for (int frame = 28; frame <= 140; ++frame) {
    // Read before the step, so that the last value kept is from the frame before the toast went.
    if (a && !a->destroyRequested()) risen = a->localPosition().y - startY;
    Frames(1);
    // The test for a negative value keeps the first frame at which the toast was gone; later
    // frames don't overwrite it.
    if (firstGoneAt < 0 && (!a || a->destroyRequested())) firstGoneAt = frame;
    if (secondGoneAt < 0 && (!b || b->destroyRequested())) secondGoneAt = frame;
  }
  // 1.3 s of 0.02 steps: 65 frames after each one's creation.
  EXPECT_NEAR(firstGoneAt, 65, 2);
  // The second toast was created 26 frames after the first (1 + 25), so with a clock of its own it
  // goes at about 91. A shared clock would take both away together.
  EXPECT_NEAR(secondGoneAt, 65 + 26, 2);
  // 52 units over 65 steps is 0.8 a step on average, so the tolerance of 1.5 allows for a little
  // under two steps.
  EXPECT_NEAR(risen, 52.f, 1.5f);
}

}  // namespace
