#include "engine/core/settings.h"

#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "engine/core/log.h"

namespace engine {

Settings& Settings::Instance() {
  static Settings s;
  s.EnsureLoaded();
  return s;
}

std::string Settings::Path() const { return JoinPath(Files::PersistentDataPath(), "settings.json"); }

void Settings::EnsureLoaded() {
  if (m_loaded) return;
  m_loaded = true;
  m_strings.clear();
  m_ints.clear();
  if (!Files::Exists(Path())) return;
  auto bytes = Files::ReadAll(Path());
  if (!bytes) return;
  const auto j = nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false);
  if (!j.is_object()) {
    log::Warning("stored settings are unreadable; starting empty");
    return;
  }
  if (auto it = j.find("strings"); it != j.end() && it->is_object())
    for (auto& [k, v] : it->items())
      if (v.is_string()) m_strings[k] = v.get<std::string>();
  if (auto it = j.find("ints"); it != j.end() && it->is_object())
    for (auto& [k, v] : it->items())
      if (v.is_number_integer()) m_ints[k] = v.get<int>();
}

std::string Settings::GetString(const std::string& key, const std::string& fallback) {
  auto& s = Instance();
  auto it = s.m_strings.find(key);
  return it == s.m_strings.end() ? fallback : it->second;
}
int Settings::GetInt(const std::string& key, int fallback) {
  auto& s = Instance();
  auto it = s.m_ints.find(key);
  return it == s.m_ints.end() ? fallback : it->second;
}
bool Settings::HasKey(const std::string& key) {
  auto& s = Instance();
  return s.m_strings.count(key) || s.m_ints.count(key);
}
void Settings::SetString(const std::string& key, const std::string& value) {
  auto& s = Instance();
  s.m_ints.erase(key);
  s.m_strings[key] = value;
}
void Settings::SetInt(const std::string& key, int value) {
  auto& s = Instance();
  s.m_strings.erase(key);
  s.m_ints[key] = value;
}
void Settings::DeleteKey(const std::string& key) {
  auto& s = Instance();
  s.m_strings.erase(key);
  s.m_ints.erase(key);
}
void Settings::DeleteAll() {
  auto& s = Instance();
  s.m_strings.clear();
  s.m_ints.clear();
}
bool Settings::Save() {
  auto& s = Instance();
  nlohmann::json j;
  j["strings"] = s.m_strings;
  j["ints"] = s.m_ints;
  const std::string text = j.dump(1);
  std::string error;
  if (!Files::WriteAtomic(s.Path(), std::vector<uint8_t>(text.begin(), text.end()), &error)) {
    log::Warning("stored settings not saved: " + error);
    return false;
  }
  return true;
}
void Settings::Reload() {
  static_cast<void>(Instance());
  Settings& s = Instance();
  s.m_loaded = false;
  s.EnsureLoaded();
}

}  // namespace engine
