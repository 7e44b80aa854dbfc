#pragma once
// Work handed from another thread to the main loop: posted under a lock from any thread,
// run on the main thread when the loop drains the queue (once per frame).
#include <functional>
#include <mutex>
#include <vector>

namespace OrvNative {

class MainThreadQueue {
 public:
  void Post(std::function<void()> task) {
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_tasks.push_back(std::move(task));
  }
  // Runs what was posted before this call, outside the lock (a task may post again).
  void Drain() {
    {
      const std::lock_guard<std::mutex> lock(m_mutex);
      if (m_tasks.empty()) return;
      m_running.swap(m_tasks);
    }
    for (auto& task : m_running) task();
    m_running.clear();
  }
  bool empty() const {
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_tasks.empty();
  }

 private:
  mutable std::mutex m_mutex;
  std::vector<std::function<void()>> m_tasks;
  std::vector<std::function<void()>> m_running;  // main thread only
};

}  // namespace OrvNative
