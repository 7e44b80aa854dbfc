#pragma once
// The kill of a monster-table row, counted once its death has played out.
#include <cstdint>

class DataManager;

namespace monster_kill {

// Ignored in boss mode; the row is counted as its first-tier row.
void Count(DataManager& dm, int32_t row);

}  // namespace monster_kill
