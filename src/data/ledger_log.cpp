#include "data/ledger_log.h"

#include "engine/core/log.h"

using namespace DefineEnum;

namespace data::ledger {

namespace {

void Write(std::string_view verb, std::string_view what, int64_t amount, std::initializer_list<Tag> tags = {}) {
  engine::log::Debug(FormatLine(verb, what, amount, tags));
}

}  // namespace

std::string FormatLine(std::string_view verb, std::string_view what, int64_t amount, std::initializer_list<Tag> tags) {
  std::string line = "ledger: ";
  line.append(verb).append(" ").append(what).append(" ").append(std::to_string(amount));
  for (const auto& [tag, value] : tags) line.append(" ").append(tag).append(" ").append(std::to_string(value));
  return line;
}

void CoinThrown(int32_t value, CoinGetType kind) { Write("drop", "coin", value, {{"kind", ToInt(kind)}}); }

void CoinCredited(int32_t value, CoinGetType kind, int64_t added) {
  Write("credit", kind == CoinGetType::MagicStone ? "stone" : "gold", value, {{"kind", ToInt(kind)}, {"added", added}});
}

void CoinForfeited(int32_t value, CoinGetType kind) { Write("forfeit", "coin", value, {{"kind", ToInt(kind)}}); }

void MaterialCredited(int32_t index, int32_t count) { Write("credit", "material", count, {{"index", index}}); }

void RuneCredited(RuneType type, int32_t count) { Write("credit", "rune", count, {{"type", ToInt(type)}}); }

void TicketCredited(int32_t count, int32_t added) { Write("credit", "ticket", count, {{"added", added}}); }

void GoldGranted(int64_t gold) { Write("grant", "gold", gold); }

void StoneGranted(int32_t stones) { Write("grant", "stone", stones); }

void GoldSpent(int64_t gold) { Write("spend", "gold", gold); }

void MaterialSpent(int32_t index, int32_t count) { Write("spend", "material", count, {{"index", index}}); }

}  // namespace data::ledger
