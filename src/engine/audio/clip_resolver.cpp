#include "engine/audio/clip_resolver.h"

#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace engine {

std::optional<std::string> ClipResolver::Find(const std::string& clip) {
  if (clip.empty()) return std::nullopt;
  if (const auto known = m_known.find(clip); known != m_known.end()) return known->second;
  auto file = Resources::Resolve(clip, {".wav", ".ogg"});
  if (!file) log::Warning("sound clip not found: " + clip.substr(0, 200));
  m_known.emplace(clip, file);
  return file;
}

}  // namespace engine
