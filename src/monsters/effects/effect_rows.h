#pragma once
// The effect families are tables of rows keyed by effect type; a type a table does not list
// finds no row, and its family does nothing.
#include <array>
#include <cstddef>

#include "data/define_enum.h"

namespace effects {

template <class Row, size_t N>
const Row* RowOf(const std::array<Row, N>& rows, DefineEnum::EffectType type) {
  for (const Row& r : rows)
    if (r.type == type) return &r;
  return nullptr;
}

}  // namespace effects
