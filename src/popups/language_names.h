#pragma once
// The languages' own names, shown in their own script whatever the player's language.
#include "data/define_enum.h"

namespace popups {

// "English", "Français", ...; nullptr for a code that is not a language.
const char* LanguageOwnName(DefineEnum::OrvCountryCode code);

}  // namespace popups
