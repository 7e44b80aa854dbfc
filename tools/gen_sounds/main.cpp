// gen_sounds LIST OUT_DIR [SOURCE_DIR]: writes a placeholder WAV for every sound of the
// list as OUT_DIR/<path>.wav, unless SOURCE_DIR holds a real clip of that name.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "engine/audio/wav.h"
#include "sound_list.h"
#include "tones.h"

namespace {

bool WriteIfChanged(const std::filesystem::path& file, const std::vector<uint8_t>& bytes) {
  std::ifstream in(file, std::ios::binary);
  if (in) {
    const std::vector<uint8_t> old((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (old == bytes) return true;
  }
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || argc > 4) {
    std::fprintf(stderr, "usage: gen_sounds LIST OUT_DIR [SOURCE_DIR]\n");
    return 2;
  }
  std::ifstream listFile(argv[1]);
  if (!listFile) {
    std::fprintf(stderr, "gen_sounds: cannot read %s\n", argv[1]);
    return 1;
  }
  std::stringstream text;
  text << listFile.rdbuf();
  std::vector<gensounds::SoundEntry> entries;
  std::string error;
  if (!gensounds::ParseSoundList(text.str(), &entries, &error)) {
    std::fprintf(stderr, "gen_sounds: %s: %s\n", argv[1], error.c_str());
    return 1;
  }
  const std::filesystem::path out = argv[2];
  const std::filesystem::path source = argc == 4 ? argv[3] : "";
  int effects = 0, music = 0;
  for (const auto& e : entries) {
    // Numbered in list order, real clips included, so a tone does not move when one is replaced.
    const engine::WavData wav = e.music ? gensounds::MusicLoop(music++) : gensounds::EffectTone(effects++);
    if (!source.empty() &&
        (std::filesystem::exists(source / (e.path + ".wav")) || std::filesystem::exists(source / (e.path + ".ogg"))))
      continue;
    if (!WriteIfChanged(out / (e.path + ".wav"), engine::EncodeWav16(wav))) {
      std::fprintf(stderr, "gen_sounds: cannot write %s.wav under %s\n", e.path.c_str(), argv[2]);
      return 1;
    }
  }
  return 0;
}
