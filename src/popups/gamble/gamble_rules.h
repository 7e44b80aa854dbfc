#pragma once
// What the two store gambles differ in: how many kinds the reel carries, how the prize is
// drawn and credited, how a kind is named in the result line and which text formats it.
#include <cstdint>
#include <string>

class DataManager;

namespace popups {

struct GambleDraw {
  int32_t kind = 0;
  int32_t amount = 0;
};

class GambleRules {
 public:
  virtual ~GambleRules() = default;
  // L: the kinds on the reel, one icon each.
  virtual int32_t IconCount() const = 0;
  // Draws the kind and the amount with the engine's random source and credits the amount.
  virtual GambleDraw DrawAndCredit(DataManager& dm) const = 0;
  virtual std::string KindName(int32_t kind) const = 0;
  virtual const char* ResultFormatKey() const = 0;
};

// The equipment material gamble: one of the four materials, from the held item's need to ten
// times it (less one), at most 999999, credited through AddDropItem (counted and saved).
const GambleRules& MaterialGambleRules();
// The rune-stone gamble: one of the five runes, 100 to 500 stones added to the stock in
// memory; the game's next save writes them.
const GambleRules& RuneGambleRules();

}  // namespace popups
