#pragma once
// Walks the cells of one decoded row in column order, so a reader states its columns in
// the same order as the schema. Asking for a cell of another column type, or past the last
// column, marks the cursor bad instead of failing: readers report that as a load error.
#include <cstdint>
#include <string>

#include "data/tables/table_codec.h"
#include "data/tables/table_schema.h"

namespace data {

class RowCursor {
 public:
  RowCursor(const TableSchema& schema, const TableRow& row) : m_schema(schema), m_row(row) {}

  int32_t Int() {
    const int32_t* v = Next<int32_t>(ColumnType::Int);
    return v ? *v : 0;
  }
  // Thousandths to a float, in single precision as the game computes it.
  float Frac() {
    const int32_t* v = Next<int32_t>(ColumnType::Frac);
    return v ? static_cast<float>(*v) * 0.001f : 0.f;
  }
  std::string Str() {
    const std::string* v = Next<std::string>(ColumnType::Str);
    return v ? *v : std::string();
  }
  // A column the game reads and drops.
  void Skip() {
    if (m_next >= m_row.size()) m_ok = false;
    ++m_next;
  }

  // Every cell used once, each as its column's type.
  bool Complete() const { return m_ok && m_next == m_row.size() && m_row.size() == m_schema.columns.size(); }

 private:
  template <class T>
  const T* Next(ColumnType type) {
    const size_t i = m_next++;
    if (i >= m_row.size() || i >= m_schema.columns.size() || m_schema.columns[i].type != type) {
      m_ok = false;
      return nullptr;
    }
    const T* v = std::get_if<T>(&m_row[i]);
    if (!v) m_ok = false;
    return v;
  }

  const TableSchema& m_schema;
  const TableRow& m_row;
  size_t m_next = 0;
  bool m_ok = true;
};

}  // namespace data
