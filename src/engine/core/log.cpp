#include "engine/core/log.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>

namespace engine::log {
namespace {
Level g_level = Level::Info;
std::unique_ptr<std::ofstream> g_file;
std::string* g_capture = nullptr;
const char* Prefix(Level l) {
  switch (l) {
    case Level::Debug: return "[debug] ";
    case Level::Info: return "[info] ";
    case Level::Warning: return "[warn] ";
    case Level::Error: return "[error] ";
    default: return "";
  }
}
}  // namespace

void SetLevel(Level level) { g_level = level; }
Level GetLevel() { return g_level; }
void SetCapture(std::string* sink) { g_capture = sink; }

void SetFile(const std::string& path) {
  if (path.empty()) {
    g_file.reset();
    return;
  }
  g_file = std::make_unique<std::ofstream>(path, std::ios::app);
  if (!*g_file) {
    g_file.reset();
    std::cerr << "[warn] cannot open log file " << path << "\n";
  }
}

void Write(Level level, std::string_view text) {
  if (g_capture) {
    g_capture->append(text);
    g_capture->push_back('\n');
  }
  if (level < g_level) return;
  std::cerr << Prefix(level) << text << '\n';
  if (g_file) *g_file << Prefix(level) << text << '\n' << std::flush;
}

void InfoAndTell(std::string_view text) {
  Write(Level::Info, text);
  if (Level::Info < g_level) std::cerr << Prefix(Level::Info) << text << '\n';
}

}  // namespace engine::log
