#include "framework/util/try_safe.h"

namespace OrvModel {

bool TrySafe::Try(const std::function<void()>& task) {
  if (!task) return false;
  for (int run = 0; run < kMaxRuns; ++run) {
    try {
      task();
      return true;
    } catch (...) {
      // Retried without a report.
    }
  }
  return false;
}

}  // namespace OrvModel
