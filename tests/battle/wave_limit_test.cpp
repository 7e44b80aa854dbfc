// The features the highest wave unlocks, with their unlock show.
#include <set>
#include <string>

#include "battle_fixture.h"

namespace battletest {
namespace {

struct UnlockCase {
  int32_t highest;
  bool tabsHidden;
  std::set<int> open;  // locks lifted (entry 0: its object shown)
  bool bossOpen;
};

class WaveLimitTest : public BattleTest, public ::testing::WithParamInterface<UnlockCase> {
 protected:
  // Every feature locked, as on a first start.
  void LockAll() {
    for (size_t k = 0; k < gm->refs.WaveLimitLockObject.size(); ++k) gm->refs.WaveLimitLockObject[k]->SetActive(k != 0);
    gm->refs.BossLockSprite->SetActive(true);
  }
  bool Open(size_t k) const {
    const bool shown = gm->refs.WaveLimitLockObject[k]->activeSelf();
    return k == 0 ? shown : !shown;
  }
};

TEST_P(WaveLimitTest, EachFeatureOpensAtItsWave) {
  const UnlockCase c = GetParam();
  StartScene();
  LockAll();
  dm->m_nLastPlayWave = c.highest;
  dm->m_bHideFlag = c.tabsHidden;
  const int showsBefore = log->Count("UIEffect 37");
  gm->WaveLimitProcess(false);
  for (size_t k = 0; k < 11; ++k)
    EXPECT_EQ(Open(k), c.open.count(static_cast<int>(k)) > 0) << "lock " << k << " at wave " << c.highest;
  EXPECT_TRUE(gm->refs.WaveLimitLockObject[11]->activeSelf()) << "the boss lock's own object stays";
  EXPECT_EQ(!gm->refs.BossLockSprite->activeSelf(), c.bossOpen);
  const int shows = static_cast<int>(c.open.size()) + (c.bossOpen ? 1 : 0);
  EXPECT_EQ(log->Count("UIEffect 37") - showsBefore, shows);

  // Once open, nothing is shown again.
  gm->WaveLimitProcess(false);
  EXPECT_EQ(log->Count("UIEffect 37") - showsBefore, shows);
}

INSTANTIATE_TEST_SUITE_P(Table, WaveLimitTest,
                         ::testing::Values(UnlockCase{2, true, {}, false}, UnlockCase{3, true, {0}, false},
                                           UnlockCase{6, true, {0, 2}, false}, UnlockCase{7, true, {0, 2, 3}, false},
                                           UnlockCase{9, true, {0, 2, 3, 4, 5}, false},
                                           UnlockCase{9, false, {0, 2, 3, 4}, false},
                                           UnlockCase{11, true, {0, 2, 3, 4, 5, 6, 7}, false},
                                           UnlockCase{15, false, {0, 2, 3, 4, 7, 8}, false},
                                           UnlockCase{21, true, {0, 2, 3, 4, 5, 6, 7, 8, 9}, true},
                                           UnlockCase{31, true, {0, 2, 3, 4, 5, 6, 7, 8, 9, 10}, true},
                                           UnlockCase{31, false, {0, 2, 3, 4, 7, 8}, true}),
                         [](const ::testing::TestParamInfo<UnlockCase>& info) {
                           return "Wave" + std::to_string(info.param.highest) +
                                  (info.param.tabsHidden ? "TabsHidden" : "TabsShown");
                         });

TEST_F(BattleTest, TheSceneSetUpOpensFeaturesWithoutAShow) {
  StartScene();
  for (size_t k = 0; k < gm->refs.WaveLimitLockObject.size(); ++k) gm->refs.WaveLimitLockObject[k]->SetActive(k != 0);
  dm->m_nLastPlayWave = 15;
  const int showsBefore = log->Count("UIEffect 37");
  gm->WaveLimitProcess(true);
  EXPECT_TRUE(gm->refs.WaveLimitLockObject[0]->activeSelf());
  EXPECT_FALSE(gm->refs.WaveLimitLockObject[8]->activeSelf());
  EXPECT_EQ(log->Count("UIEffect 37"), showsBefore);
  EXPECT_EQ(log->Count("PlaySound 20"), 0);
}

}  // namespace
}  // namespace battletest
