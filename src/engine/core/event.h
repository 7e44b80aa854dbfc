#pragma once
// Argument-less multicast event: handlers are invoked over a snapshot, so a handler may
// add or remove handlers (or clear the event) while it runs.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

class Event {
 public:
  using Handler = std::function<void()>;
  using Id = uint64_t;

  Id Add(Handler h) {
    const Id id = ++m_nextId;
    m_handlers.emplace_back(id, std::move(h));
    return id;
  }
  void Remove(Id id) {
    std::erase_if(m_handlers, [id](const auto& e) { return e.first == id; });
  }
  void Clear() { m_handlers.clear(); }
  size_t Count() const { return m_handlers.size(); }
  bool Empty() const { return m_handlers.empty(); }

  void Invoke() const {
    const auto snapshot = m_handlers;
    for (const auto& [id, h] : snapshot)
      if (h) h();
  }
  // Runs the current handlers once and drops them all (handlers added while running stay).
  void InvokeOnce() {
    auto snapshot = std::move(m_handlers);
    m_handlers.clear();
    for (const auto& [id, h] : snapshot)
      if (h) h();
  }

 private:
  std::vector<std::pair<Id, Handler>> m_handlers;
  Id m_nextId = 0;
};

}  // namespace engine
