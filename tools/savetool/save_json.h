#pragma once
// The save record as JSON, every field under its own name in file order. Used by the save
// tool; the game itself never reads or writes JSON saves.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "data/save/save_record.h"

namespace savetool {

nlohmann::ordered_json ToJson(const data::SaveRecord& record);

// Every field must be present with the right type, and no unknown key may appear, so that a
// typing slip cannot quietly pack a new-game value. Empty, with the reason, otherwise.
std::optional<data::SaveRecord> FromJson(const nlohmann::ordered_json& json, std::string* error);

}  // namespace savetool
