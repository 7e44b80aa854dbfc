#pragma once
// The list of sounds to make placeholders for: one line per sound, its resource path and
// optionally the word "music" ("Sound/title music", "sound/item_get"); "#" starts a comment.
#include <string>
#include <vector>

namespace gensounds {

struct SoundEntry {
  std::string path;  // resource path without extension
  bool music = false;
  int line = 0;
};

// The entries in list order; false with the first fault (line number and why) in error.
bool ParseSoundList(const std::string& text, std::vector<SoundEntry>* out, std::string* error);

}  // namespace gensounds
