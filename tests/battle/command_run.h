#pragma once
// Runs a built program through the shell for the tests that drive the game binary or read
// a save with the save tool: its exit code and what it printed on stdout.
#include <sys/wait.h>

#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

namespace battletest {

struct CommandResult {
  int exitCode = -1;
  std::string out;
};

inline CommandResult RunCommand(const std::string& command) {
  CommandResult r;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) r.out.append(buffer, n);
    const int status = pclose(pipe);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  return r;
}

// The save tool's JSON of a save file (discarded JSON when it cannot be read).
inline nlohmann::json DumpSave(const std::string& path) {
  return nlohmann::json::parse(RunCommand(std::string(QB_SAVETOOL) + " dump '" + path + "' 2>&1").out, nullptr, false);
}

}  // namespace battletest
