#pragma once
// Command-line options of the game binary.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
  bool headless = false;
  bool autoPlay = false;  // the autopilot also plays in the window (headless always has it)
  long frames = -1;
  int untilWave = 0;  // 0: no wave limit
  std::optional<uint64_t> seed;
  std::string dataDir;
  std::string configFile;
  std::string assetDir;
  std::string logFile;
  std::string screenshot;
  bool verbose = false;
  bool quiet = false;  // headless: no progress lines
  bool noSync = false;  // saves are not flushed to storage (a killed run still loses nothing)
  std::vector<std::string> presses;  // --press PATH[@FRAME], in order
  std::vector<std::string> openPopups;  // --open-popup KIND@FRAME
  std::string demo;    // "ui": the interface toolkit's demo scene; "popups": the popup demo
};

}  // namespace app
