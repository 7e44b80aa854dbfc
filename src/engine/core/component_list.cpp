#include "engine/core/component_list.h"

#include <algorithm>

namespace engine {

size_t ComponentList::Find(uint64_t seq) const {
  const auto it =
      std::lower_bound(m_entries.begin(), m_entries.end(), seq, [](const Entry& e, uint64_t s) { return e.seq < s; });
  return static_cast<size_t>(it - m_entries.begin());
}

void ComponentList::Insert(Component* c, uint64_t seq) {
  const size_t at = Find(seq);
  if (at < m_entries.size() && m_entries[at].seq == seq) {
    if (!m_entries[at].c) --m_holes;
    m_entries[at].c = c;
    return;
  }
  m_entries.insert(m_entries.begin() + static_cast<std::ptrdiff_t>(at), Entry{seq, c});
  // Behind the running loop: it keeps its place on the component it was calling.
  if (m_walkers > 0 && at <= m_cursor) ++m_cursor;
}

void ComponentList::Remove(uint64_t seq) {
  const size_t at = Find(seq);
  if (at >= m_entries.size() || m_entries[at].seq != seq || !m_entries[at].c) return;
  m_entries[at].c = nullptr;
  ++m_holes;
  // Outside a loop many removals in a row (a scene unloading) close their holes together.
  if (m_walkers == 0 && m_holes * 2 > m_entries.size()) Compact();
}

void ComponentList::Clear() {
  m_entries.clear();
  m_holes = 0;
}

void ComponentList::Compact() {
  std::erase_if(m_entries, [](const Entry& e) { return e.c == nullptr; });
  m_holes = 0;
}

}  // namespace engine
