#pragma once
// Multicast events: handlers are invoked over a snapshot, so a handler may add or remove
// handlers (or clear the event) while it runs. `Event` takes no arguments; `EventOf<...>`
// hands its arguments to every handler (animation callbacks, for one).
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class EventOf {
 public:
  using Handler = std::function<void(Args...)>;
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

  void Invoke(Args... args) const {
    const auto snapshot = m_handlers;
    for (const auto& [id, h] : snapshot)
      if (h) h(args...);
  }
  // Runs the current handlers once and drops them all (handlers added while running stay).
  void InvokeOnce(Args... args) {
    auto snapshot = std::move(m_handlers);
    m_handlers.clear();
    for (const auto& [id, h] : snapshot)
      if (h) h(args...);
  }

 private:
  std::vector<std::pair<Id, Handler>> m_handlers;
  Id m_nextId = 0;
};

class Event : public EventOf<> {};

}  // namespace engine
