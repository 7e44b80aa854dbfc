#pragma once
// Components in the order they were registered, held by plain pointer, for the loops that
// call them every frame. The world removes a component before it dies, so no entry dangles.
//
// A loop may change the list it runs over: a removal leaves a hole (closed once no loop
// runs), and an insertion keeps the registration order, moving the loop's place with it, so
// a component re-listed behind the loop waits for the next pass and one ahead of it is
// called in this one, exactly as if the loop had walked every component registered.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Component;

class ComponentList {
 public:
  // Lists c under its registration number; a number already listed is refilled.
  void Insert(Component* c, uint64_t seq);
  void Remove(uint64_t seq);
  void Clear();
  bool empty() const { return m_entries.size() == m_holes; }

  // Calls f on every listed component registered before `seqLimit`, in order.
  template <class F>
  void ForEach(uint64_t seqLimit, F&& f) {
    const std::size_t savedCursor = m_cursor;
    ++m_walkers;
    for (m_cursor = 0; m_cursor < m_entries.size(); ++m_cursor) {
      const Entry e = m_entries[m_cursor];
      if (e.seq >= seqLimit) break;
      if (e.c) f(e.c);
    }
    --m_walkers;
    m_cursor = savedCursor;
    if (m_walkers == 0 && m_holes > 0) Compact();
  }

  // Every listed component (for the world's own bookkeeping, outside the loops).
  template <class F>
  void ForEachListed(F&& f) const {
    for (const Entry& e : m_entries)
      if (e.c) f(e.c);
  }

 private:
  struct Entry {
    uint64_t seq;
    Component* c;
  };
  std::size_t Find(uint64_t seq) const;  // first entry not below seq
  void Compact();

  std::vector<Entry> m_entries;  // ascending seq
  std::size_t m_holes = 0;
  std::size_t m_cursor = 0;  // the running loop's place
  int m_walkers = 0;
};

}  // namespace engine
