#pragma once
// Records that differ in every field and in every list's length, made from one number, so a
// record read back can be checked whole against the number it carries (in m_nGold).
#include <cstdint>

#include "data/save/save_record.h"

namespace savetool {

data::SaveRecord SampleRecord(int64_t n);

}  // namespace savetool
