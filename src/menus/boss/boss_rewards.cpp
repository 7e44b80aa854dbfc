/*
 * Turns a stage's reward ranges, its old records and a roll function into one result, without
 * touching the game state.
 */
#include "menus/boss/boss_rewards.h"

#include <cmath>

#include "engine/core/saturate.h"

namespace menus {

// With base 10 and b 0.25 the product 2.5 is floored to 2, giving 12. Cast and sum both saturate,
// so a huge bonus stops at the int32 limit.
int32_t StepBonusReward(int32_t base, float b) {
  const double bonus = std::floor(static_cast<double>(b * static_cast<float>(base)));
  return engine::SaturateAdd32(base, engine::SaturateCast<int32_t>(bonus));
}

BossResult DecideBossResult(const DefineStruct::WorldBossMonsterInfo& stage,
                            const DefineStruct::WorldBossStageData& records, int64_t score, int32_t step, float b,
                            const BossRoll& roll) {
  BossResult r;
  r.records = records;
  const std::array<const DefineStruct::M2*, 10> ranges{
      &stage.WeaponMaterial, &stage.ArmorMaterial, &stage.ShieldMaterial, &stage.HelmetMaterial, &stage.SRune,
      &stage.CRune,          &stage.ERune,         &stage.ARune,          &stage.HRune,          &stage.Gold};
  for (size_t i = 0; i < ranges.size(); ++i) {
    const DefineStruct::M2& m = *ranges[i];
    // The range is inclusive: the roll's top is excluded, so it gets Max + 1.
    const int32_t base = m.Max >= m.Min ? roll(m.Min, engine::SaturateAdd32(m.Max, 1)) : m.Min;
    r.rewards[i] = StepBonusReward(base, b);
  }
  if (!r.records.bStageClearFlag) {
    r.rewards[kBossStoneReward] = stage.MagicStone.Max;
    r.records.bStageClearFlag = true;
  } else {
    // Min is a percentage here, not a lower bound: with Min 30 the rolls 0 to 29 out of 0 to 99
    // pay Max.
    r.rewards[kBossStoneReward] = roll(0, 100) < stage.MagicStone.Min ? stage.MagicStone.Max : 0;
  }
  // Taken from the untouched input, so it stays the old best even when the score below replaces
  // it.
  r.prevBestScore = records.nBestScore;
  if (score > records.nBestScore) {
    r.newRecord = true;
    r.records.nBestScore = score;
  }
  if (step > records.nBestStep) r.records.nBestStep = step;
  return r;
}

}  // namespace menus
