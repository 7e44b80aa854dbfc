#pragma once
// Label set-up shared by the popups: a text of the text table by key, and the language's font.
#include <string>

#include "engine/core/handle.h"
#include "engine/ui/label.h"

namespace popups {

// The label shows the text of the key in the player's language, in the language's font.
void SetLabelText(const engine::Handle<engine::ui::Label>& label, const std::string& key);

}  // namespace popups
