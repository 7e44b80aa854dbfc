#pragma once
// The ledger: one debug line per coin thrown and per credit or spending of what the battle
// yields, so that a run's log can be added up against the save. Every line starts with
// "ledger: " and is "<verb> <what> <amount>" followed by "<tag> <value>" pairs, all numbers:
//   ledger: drop coin 12 kind 0            a coin thrown worth 12 (as it will credit)
//   ledger: credit gold 12 kind 0 added 12 a coin credited; added is what the gold grew by
//   ledger: forfeit coin 12 kind 0         a coin left on the field when a lost wave clears it
//   ledger: credit stone 3 kind 2 added 3  a magic-stone coin credited
//   ledger: credit material 2 index 1      material 1 credited twice over
//   ledger: credit rune 1 type 3           one stone of rune type 3
//   ledger: credit ticket 1 added 0        a ticket; added 0 when the cap refused it
//   ledger: grant gold 50000               gold given outright, not by a coin
//   ledger: grant stone 5                  magic stones given outright, not by a coin
//   ledger: spend gold 120                 gold paid for an upgrade
//   ledger: spend material 3 index 1       three of material 1 paid for an upgrade
// Only amounts and kinds go in: nothing about the player or the device.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "data/define_enum.h"

namespace data::ledger {

using Tag = std::pair<std::string_view, int64_t>;

// "ledger: <verb> <what> <amount> <tag> <value> ...", no trailing space.
std::string FormatLine(std::string_view verb, std::string_view what, int64_t amount,
                       std::initializer_list<Tag> tags = {});

void CoinThrown(int32_t value, DefineEnum::CoinGetType kind);
// A coin's credit: gold, or magic stones for a magic-stone coin.
void CoinCredited(int32_t value, DefineEnum::CoinGetType kind, int64_t added);
void CoinForfeited(int32_t value, DefineEnum::CoinGetType kind);
void MaterialCredited(int32_t index, int32_t count);
void RuneCredited(DefineEnum::RuneType type, int32_t count);
void TicketCredited(int32_t count, int32_t added);
void GoldGranted(int64_t gold);
void StoneGranted(int32_t stones);
void GoldSpent(int64_t gold);
void MaterialSpent(int32_t index, int32_t count);

}  // namespace data::ledger
