#pragma once
// Safe access to table containers by position or key: a miss gives the empty record (a
// default-constructed value, or a null handle for shared records) rather than undefined
// behaviour, as every table lookup of the game does.
#include <cstdint>
#include <map>
#include <vector>

namespace data {

template <class T>
T RowOrEmpty(const std::vector<T>& rows, int64_t index) {
  if (index < 0 || static_cast<uint64_t>(index) >= rows.size()) return T{};
  return rows[static_cast<size_t>(index)];
}

template <class K, class T>
T EntryOrEmpty(const std::map<K, T>& entries, const K& key) {
  const auto it = entries.find(key);
  return it == entries.end() ? T{} : it->second;
}

// First row in table order for which match(row) holds; nullptr when none does.
template <class T, class Match>
const T* FindFirstRow(const std::vector<T>& rows, Match match) {
  for (const T& row : rows)
    if (match(row)) return &row;
  return nullptr;
}

}  // namespace data
