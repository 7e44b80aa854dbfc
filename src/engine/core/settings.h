#pragma once
// Stored key-value settings (texts and integers), kept in one file in the persistent
// data folder and written atomically by Save.
#include <map>
#include <optional>
#include <string>

namespace engine {

class Settings {
 public:
  static std::string GetString(const std::string& key, const std::string& fallback = "");
  static int GetInt(const std::string& key, int fallback = 0);
  static bool HasKey(const std::string& key);
  static void SetString(const std::string& key, const std::string& value);
  static void SetInt(const std::string& key, int value);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  // Writes the file; false (and logged) when it cannot.
  static bool Save();
  // Drops what is in memory and reads the file again (the folder may have changed).
  static void Reload();

 private:
  static Settings& Instance();
  void EnsureLoaded();
  std::string Path() const;

  std::map<std::string, std::string> m_strings;
  std::map<std::string, int> m_ints;
  bool m_loaded = false;
};

}  // namespace engine
