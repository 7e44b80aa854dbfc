#pragma once
// Texts by key in the player's language and the language's font, for the menu rows; a
// missing label is ignored.
#include <string>

#include "engine/core/handle.h"
#include "engine/ui/label.h"

namespace menus {

std::string MenuText(const std::string& key);
void MenuFont(const engine::Handle<engine::ui::Label>& label);
void MenuSetText(const engine::Handle<engine::ui::Label>& label, const std::string& text);

}  // namespace menus
