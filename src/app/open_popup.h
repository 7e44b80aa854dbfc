#pragma once
// --open-popup KIND@FRAME: opens a popup by its kind at a frame, as its opener would (a store
// gamble is started too), for screenshots of windows whose way in is not on screen yet.
#include <optional>
#include <string>
#include <string_view>

#include "data/define_enum.h"

namespace app {

struct ScriptedPopup {
  DefineEnum::PopupType type = DefineEnum::PopupType::ExitPopup;
  long frame = 1;
};

// "GotoStorePopup@300": a popup kind by name and a frame from 1; nullopt and a reason otherwise.
std::optional<ScriptedPopup> ParseOpenPopup(std::string_view text, std::string* error);

// Opens the popup (Overlap) and starts it as its opener would; false when refused.
bool OpenScriptedPopup(const ScriptedPopup& popup);

}  // namespace app
