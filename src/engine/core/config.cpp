#include "engine/core/config.h"

#include <cstdlib>

#include "engine/core/files.h"

namespace engine {

namespace {
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}
}  // namespace

std::map<std::string, std::string, std::less<>>& Config::Values() {
  static std::map<std::string, std::string, std::less<>> v;
  return v;
}

bool Config::LoadFile(const std::string& path, std::string* error) {
  auto bytes = Files::ReadAll(path, error);
  if (!bytes) return false;
  return LoadText(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), error, path);
}

bool Config::LoadText(std::string_view text, std::string* error, const std::string& name) {
  int lineNo = 0;
  size_t pos = 0;
  while (pos <= text.size()) {
    const size_t nl = text.find('\n', pos);
    std::string_view line = text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
    pos = nl == std::string_view::npos ? text.size() + 1 : nl + 1;
    ++lineNo;
    line = Trim(line);
    if (line.empty() || line.front() == '#') continue;
    const size_t eq = line.find('=');
    if (eq == std::string_view::npos || Trim(line.substr(0, eq)).empty()) {
      if (error) *error = name + ":" + std::to_string(lineNo) + ": expected key = value";
      return false;
    }
    Values()[std::string(Trim(line.substr(0, eq)))] = std::string(Trim(line.substr(eq + 1)));
  }
  return true;
}

std::optional<std::string> Config::Get(std::string_view key) {
  auto it = Values().find(key);
  if (it == Values().end()) return std::nullopt;
  return it->second;
}

std::string Config::GetString(std::string_view key, const std::string& fallback) {
  auto v = Get(key);
  return v ? *v : fallback;
}

double Config::GetNumber(std::string_view key, double fallback) {
  auto v = Get(key);
  if (!v || v->empty()) return fallback;
  char* end = nullptr;
  const double d = std::strtod(v->c_str(), &end);
  return end && *end == '\0' ? d : fallback;
}

void Config::Set(std::string key, std::string value) { Values()[std::move(key)] = std::move(value); }
void Config::Clear() { Values().clear(); }

}  // namespace engine
