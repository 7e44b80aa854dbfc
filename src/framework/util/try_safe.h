#pragma once
// Runs a task that may throw, retrying at once a few times; the failures are swallowed.
#include <functional>

namespace OrvModel {

class TrySafe {
 public:
  static constexpr int kMaxRuns = 5;  // the first run and four retries

  // True as soon as one run completes; false after kMaxRuns failed runs (or no task).
  static bool Try(const std::function<void()>& task);
};

}  // namespace OrvModel
