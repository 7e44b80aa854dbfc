#pragma once
// Counter texts: "{0:#,##0}" of a whole number, digits grouped by three with ','.
#include <cstdint>
#include <string>

namespace data {

std::string FormatGoldCount(int64_t value);

}  // namespace data
