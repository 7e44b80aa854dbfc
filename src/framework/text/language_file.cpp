// The language file and the device's language.
#include <cctype>
#include <cstdlib>

#include "data/data_manager.h"
#include "engine/core/binary.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "framework/text/text_manager.h"

namespace OrvTextLanguage {

using DefineEnum::OrvCountryCode;

OrvCountryCode TextManager::LanguageOfLocale(std::string_view locale) {
  std::string lower;
  for (char c : locale) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const size_t end = lower.find_first_of("_-.@");
  const std::string language = lower.substr(0, end);
  const std::string rest = end == std::string::npos ? std::string() : lower.substr(end);
  if (language == "fr") return OrvCountryCode::FR;
  if (language == "ja") return OrvCountryCode::JP;
  if (language == "ko") return OrvCountryCode::KR;
  if (language == "es") return OrvCountryCode::ES;
  if (language == "zh") {
    for (const char* traditional : {"tw", "hk", "mo", "hant"})
      if (rest.find(traditional) != std::string::npos) return OrvCountryCode::TW;
    return OrvCountryCode::CN;
  }
  return OrvCountryCode::US;
}

OrvCountryCode TextManager::DeviceLanguage() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* value = std::getenv(name); value && *value) return LanguageOfLocale(value);
  return OrvCountryCode::US;
}

std::string TextManager::LanguageFilePath() {
  return engine::JoinPath(engine::Files::PersistentDataPath(), kLanguageFileName);
}

std::optional<OrvCountryCode> TextManager::ReadLanguageFile(const std::string& path) {
  if (!engine::Files::Exists(path)) return std::nullopt;
  std::string error;
  const auto bytes = engine::Files::ReadAll(path, &error);
  if (!bytes) {
    engine::log::Warning("TextManager: cannot read " + path + ": " + error);
    return std::nullopt;
  }
  engine::BinaryReader reader(*bytes);
  const int32_t value = reader.ReadInt32();
  if (!reader.ok()) {
    engine::log::Warning("TextManager: " + path + " is shorter than four bytes");
    return std::nullopt;
  }
  const auto code = static_cast<OrvCountryCode>(value);
  if (!IsLanguage(code)) {
    engine::log::Warning("TextManager: " + path + " names no language (" + std::to_string(value) + ")");
    return std::nullopt;
  }
  return code;
}

bool TextManager::LoadLanguageData() {
  const auto code = ReadLanguageFile(LanguageFilePath());
  if (!code) return false;
  if (DataManager* dm = DataManager::instance()) dm->m_eCountryCode = *code;
  return true;
}

bool TextManager::SaveLanguageData() {
  const DataManager* dm = DataManager::instance();
  engine::BinaryWriter writer;
  writer.WriteInt32(DefineEnum::ToInt(dm ? dm->m_eCountryCode : OrvCountryCode::None));
  std::string error;
  const std::string path = LanguageFilePath();
  if (!engine::Files::WriteAtomic(path, writer.bytes(), &error)) {
    engine::log::Warning("TextManager: cannot store the language: " + error);
    return false;
  }
  return true;
}

}  // namespace OrvTextLanguage
