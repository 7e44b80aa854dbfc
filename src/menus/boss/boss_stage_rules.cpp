/*
 * Pure arithmetic and name choice for the boss list, with no state and no widgets, so each result
 * depends on the arguments alone.
 */
#include "menus/boss/boss_stage_rules.h"

#include <algorithm>
#include <cmath>

namespace menus {

std::vector<BossStageRow> BossStageRows(int32_t lastPlayWave, int32_t tableRows) {
  // Waves 1 to 100 open stage 1 and wave 101 opens stage 2; wave 0 opens none, which leaves stage
  // 1 as a single locked row if the table has it.
  const auto open = static_cast<int32_t>(std::ceil(static_cast<double>(lastPlayWave) / 100.0));
  std::vector<BossStageRow> rows;
  const int32_t top = std::min(open + 1, tableRows);
  for (int32_t stage = top; stage >= 1; --stage) rows.push_back({stage, stage > open});
  return rows;
}

std::array<std::string, 3> BossStageStars(int32_t mStep) {
  if (mStep < 5) return {"ui_boss_26", "ui_boss_26", "ui_boss_26"};
  if (mStep < 10) return {"ui_boss_27", "", ""};
  if (mStep < 20) return {"ui_boss_27", "ui_boss_27", ""};
  return {"ui_boss_28", "ui_boss_28", "ui_boss_28"};
}

std::string BossPictureName(int32_t stage) {
  // Stages 10 and 20 leave 0 and take picture 10; stage 11 takes picture 1.
  const int32_t k = stage % 10;
  return "bossSprite" + std::to_string(k == 0 ? 10 : k);
}

PictureSize FitBossPicture(PictureSize native, PictureSize frame) {
  // An empty picture comes back as it is, which also avoids a division by zero.
  if (native.width <= 0 || native.height <= 0) return native;
  const float s = native.width > native.height
                      ? static_cast<float>(frame.height) / static_cast<float>(native.height) - 0.05f
                      : static_cast<float>(frame.width) / static_cast<float>(native.width) - 0.05f;
  // A 100 by 200 picture in a 100 by 100 frame gets s = 0.95, about 95 by 190; that is too high,
  // so the second scale brings it to about 50 by 100.
  PictureSize fitted{static_cast<int32_t>(s * static_cast<float>(native.width)),
                     static_cast<int32_t>(s * static_cast<float>(native.height))};
  if (fitted.height >= frame.height && fitted.height > 0) {
    const float t = static_cast<float>(frame.height) / static_cast<float>(fitted.height);
    fitted = {static_cast<int32_t>(t * static_cast<float>(fitted.width)),
              static_cast<int32_t>(t * static_cast<float>(fitted.height))};
  }
  return fitted;
}

}  // namespace menus
