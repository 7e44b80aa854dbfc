#pragma once
// Finds the file of a clip's resource path (.wav or .ogg). A clip that is missing is
// logged once per device, then stays silent.
#include <optional>
#include <set>
#include <string>

namespace engine {

class ClipResolver {
 public:
  std::optional<std::string> Find(const std::string& clip);

 private:
  std::set<std::string> m_reported;
};

}  // namespace engine
