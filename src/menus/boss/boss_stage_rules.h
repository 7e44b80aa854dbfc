#pragma once
// The rules of the boss stage list, apart from its widgets: which rows it shows, the stars of
// a best step, the boss picture of a stage and how that picture fits its frame.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace menus {

struct BossStageRow {
  int32_t stage = 0;  // from 1
  bool locked = false;
};

// Top row first: the next stage still locked, then every open stage down to stage 1.
// n = ceil(lastPlayWave / 100) stages are open; stages without a row of the boss table
// (tableRows of them) are left out, so a player past the table's end sees every stage it
// has, the last one open, and nothing is read past it.
std::vector<BossStageRow> BossStageRows(int32_t lastPlayWave, int32_t tableRows);

// The three star pictures for mStep (best step + 1); "" keeps the template's picture.
std::array<std::string, 3> BossStageStars(int32_t mStep);

// "bossSprite1".."bossSprite10": the ten pictures repeat every ten stages.
std::string BossPictureName(int32_t stage);

struct PictureSize {
  int32_t width = 0;
  int32_t height = 0;
};
// The picture at its native size fitted into the frame: scaled by frame side / picture side
// less 0.05 (the height when wider than tall, else the width), and once more by frame
// height / picture height while it is still at least as high as the frame.
PictureSize FitBossPicture(PictureSize native, PictureSize frame);

}  // namespace menus
