#include "engine/audio/clip_resolver.h"

#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace engine {

std::optional<std::string> ClipResolver::Find(const std::string& clip) {
  if (clip.empty()) return std::nullopt;
  auto file = Resources::Resolve(clip, {".wav", ".ogg"});
  if (!file && m_reported.insert(clip).second) log::Warning("sound clip not found: " + clip.substr(0, 200));
  return file;
}

}  // namespace engine
