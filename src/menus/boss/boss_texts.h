#pragma once
// Texts of the boss windows: a key's text in the player's language, and a label given a
// text (by key or as it stands) with the language's font.
#include <string>

#include "engine/core/handle.h"
#include "engine/ui/label.h"

namespace menus {

std::string BossText(const std::string& key);
void SetBossLabel(const engine::Handle<engine::ui::Label>& label, const std::string& text);
// Only the language's font.
void SetBossFont(const engine::Handle<engine::ui::Label>& label);

}  // namespace menus
