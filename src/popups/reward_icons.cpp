#include "popups/reward_icons.h"

#include <array>

#include "data/mission_rewards.h"

namespace popups {

namespace {

// Gold and the gold buff share the gold-bag icon.
constexpr std::array<const char*, 11> kPlayRewardSprites = {
    "ui_store_7", "ui_store_8", "equipment_ui_11", "equipment_ui_12", "equipment_ui_13", "equipment_ui_14",
    "ui_store_3", "ui_store_4", "ui_store_5",      "ui_store_6",      "ui_store_7"};

template <size_t N>
std::string Pick(const std::array<const char*, N>& table, int32_t type) {
  return type >= 0 && static_cast<size_t>(type) < N ? table[static_cast<size_t>(type)] : "";
}

bool IsPlayRewardType(int32_t type) { return type >= 0 && static_cast<size_t>(type) < kPlayRewardSprites.size(); }

}  // namespace

std::string PlayRewardIcon(int32_t type) { return Pick(kPlayRewardSprites, type); }

std::string PlayRewardNowTextKey(int32_t type) {
  return IsPlayRewardType(type) ? "Popup_PlayReward_NowText" + std::to_string(type + 1) : "";
}

std::string PlayRewardNextTextKey(int32_t type) {
  return IsPlayRewardType(type) ? "Popup_PlayReward_NextText" + std::to_string(type + 1) : "";
}

std::string MissionRewardIcon(int32_t type) { return data::MissionRewardIcon(type); }

}  // namespace popups
