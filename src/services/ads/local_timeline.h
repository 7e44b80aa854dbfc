#pragma once
// The clock of a local advertising stand-in: answers due after a delay of real time, and
// answers held back for good ("never answers"). Due answers go through an inbox, from a
// worker thread when asked, and run on the main thread in Dispatch.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "services/ads/event_inbox.h"

namespace OrvAds {

// The next scripted answer, or fallback once the script has run out.
template <class T>
T TakeNext(std::deque<T>& script, T fallback) {
  if (script.empty()) return fallback;
  T next = script.front();
  script.pop_front();
  return next;
}

class LocalTimeline {
 public:
  // Runs event once delaySeconds of real time have passed; a negative delay never comes.
  void After(double delaySeconds, std::function<void()> event);
  // Hands over the due events and runs them on the calling (main) thread.
  void Dispatch();
  // Answers still to come, the held-back ones too.
  size_t Pending() const { return m_timed.size(); }

  bool fromWorkerThread = false;

 private:
  struct Timed {
    double due;
    std::function<void()> event;
  };
  std::vector<Timed> m_timed;
  EventInbox m_inbox;
};

}  // namespace OrvAds
