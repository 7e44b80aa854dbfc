#include "services/ads/local_timeline.h"

#include <limits>
#include <thread>

#include "engine/core/time.h"

namespace OrvAds {

void LocalTimeline::After(double delaySeconds, std::function<void()> event) {
  const double due =
      delaySeconds < 0 ? std::numeric_limits<double>::infinity() : engine::Time::realtimeSinceStartup() + delaySeconds;
  m_timed.push_back({due, std::move(event)});
}

void LocalTimeline::Dispatch() {
  const double now = engine::Time::realtimeSinceStartup();
  std::vector<std::function<void()>> due;
  for (auto it = m_timed.begin(); it != m_timed.end();) {
    if (it->due <= now) {
      due.push_back(std::move(it->event));
      it = m_timed.erase(it);
    } else {
      ++it;
    }
  }
  if (!due.empty()) {
    if (fromWorkerThread) {
      std::thread worker([&] {
        for (auto& e : due) m_inbox.Post(std::move(e));
      });
      worker.join();
    } else {
      for (auto& e : due) m_inbox.Post(std::move(e));
    }
  }
  m_inbox.Run();
}

}  // namespace OrvAds
