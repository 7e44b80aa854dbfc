#include "data/gold_format.h"

namespace data {

std::string FormatGoldCount(int64_t value) {
  // Through the unsigned magnitude, so the smallest int64 prints too.
  uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  std::string digits;
  int inGroup = 0;
  do {
    if (inGroup == 3) {
      digits.push_back(',');
      inGroup = 0;
    }
    digits.push_back(static_cast<char>('0' + magnitude % 10));
    magnitude /= 10;
    ++inGroup;
  } while (magnitude != 0);
  if (value < 0) digits.push_back('-');
  return std::string(digits.rbegin(), digits.rend());
}

}  // namespace data
