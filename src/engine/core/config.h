#pragma once
// Installation settings from the --config file: "key = value" lines, '#' comments.
// Values may hold addresses and identifiers; they are never logged.
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Config {
 public:
  // Reads a file; false with a reason (file:line) when it cannot be read or parsed.
  static bool LoadFile(const std::string& path, std::string* error);
  static bool LoadText(std::string_view text, std::string* error, const std::string& name = "config");
  static std::optional<std::string> Get(std::string_view key);
  static std::string GetString(std::string_view key, const std::string& fallback);
  static double GetNumber(std::string_view key, double fallback);
  static void Set(std::string key, std::string value);
  static void Clear();

 private:
  static std::map<std::string, std::string, std::less<>>& Values();
};

}  // namespace engine
