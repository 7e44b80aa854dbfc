// The --config file: parsed, then carried into the game's service settings, which check it.
#include <string_view>

#include "app/installation_settings.h"
#include "engine/core/config.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  qbfuzz::QuietLog();
  engine::Config::Clear();
  std::string error;
  if (engine::Config::LoadText(std::string_view(reinterpret_cast<const char*>(data), size), &error, "fuzz.conf"))
    app::ApplyInstallationSettings();
  return 0;
}
