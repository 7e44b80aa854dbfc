#include "sound_list.h"

#include <set>
#include <sstream>

#include "engine/core/resources.h"

namespace gensounds {

bool ParseSoundList(const std::string& text, std::vector<SoundEntry>* out, std::string* error) {
  std::istringstream lines(text);
  std::string line;
  std::set<std::string> seen;
  for (int number = 1; std::getline(lines, line); ++number) {
    if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    SoundEntry e;
    e.line = number;
    if (!(words >> e.path)) continue;
    std::string kind, extra;
    words >> kind >> extra;
    auto fail = [&](const std::string& why) {
      *error = "line " + std::to_string(number) + ": " + why;
      return false;
    };
    if (!extra.empty() || (!kind.empty() && kind != "music")) return fail("expected \"path\" or \"path music\"");
    // The path becomes a file under the asset folder: it must stay inside it.
    if (!engine::Resources::IsSafePath(e.path)) return fail("unsafe resource path " + e.path);
    if (!seen.insert(e.path).second) return fail("listed twice: " + e.path);
    e.music = kind == "music";
    out->push_back(std::move(e));
  }
  return true;
}

}  // namespace gensounds
