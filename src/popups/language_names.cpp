/*
 * Maps a country code to a fixed string by a plain switch.
 */
#include "popups/language_names.h"

namespace popups {

const char* LanguageOwnName(DefineEnum::OrvCountryCode code) {
  using DefineEnum::OrvCountryCode;
  switch (code) {
    case OrvCountryCode::US: return "English";
    case OrvCountryCode::FR: return "Français";
    case OrvCountryCode::ES: return "Español";
    case OrvCountryCode::KR: return "한국어";
    case OrvCountryCode::JP: return "日本語";
    case OrvCountryCode::CN: return "简体中文";
    case OrvCountryCode::TW: return "繁體中文";
    // None and other unlisted codes end here, so callers must test for null before using the name.
    default: return nullptr;
  }
}

}  // namespace popups
