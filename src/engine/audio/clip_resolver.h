#pragma once
// Finds the file of a clip's resource path (.wav or .ogg). A clip that is missing is
// logged once per device, then stays silent. Each clip is looked up on disk once per device:
// the answer, found or not, is kept, since a sound plays many times a second.
#include <optional>
#include <string>
#include <unordered_map>

namespace engine {

class ClipResolver {
 public:
  std::optional<std::string> Find(const std::string& clip);

 private:
  std::unordered_map<std::string, std::optional<std::string>> m_known;
};

}  // namespace engine
