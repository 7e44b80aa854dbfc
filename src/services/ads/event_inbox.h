#pragma once
// Events a service reports, possibly from its own thread, kept until the main loop runs
// them. Post is safe from any thread; Run belongs to the main thread.
#include <functional>
#include <mutex>
#include <vector>

namespace OrvAds {

class EventInbox {
 public:
  void Post(std::function<void()> event) {
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_events.push_back(std::move(event));
  }
  // Runs what was posted before the call; events posted while running wait for the next.
  void Run() {
    std::vector<std::function<void()>> due;
    {
      const std::lock_guard<std::mutex> lock(m_mutex);
      due.swap(m_events);
    }
    for (auto& e : due) e();
  }

 private:
  std::mutex m_mutex;
  std::vector<std::function<void()>> m_events;
};

}  // namespace OrvAds
