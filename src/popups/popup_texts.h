#pragma once
// Texts of the text table for the popups: by key, formatted with arguments, and written
// into a label with the language's font.
#include <string>
#include <utility>

#include "engine/core/handle.h"
#include "engine/ui/format.h"
#include "engine/ui/label.h"

namespace popups {

// The text of the key in the player's language ("" without a text manager).
std::string Text(const std::string& key);

// The key's text formatted with the arguments ({0}, {1:d2}, {0:#,##0}).
template <class... Args>
std::string FormatText(const std::string& key, const Args&... args) {
  return engine::ui::Format(Text(key), args...);
}

// Writes a ready text into the label and gives it the language's font.
void SetLabel(const engine::Handle<engine::ui::Label>& label, const std::string& text);
// Gives the labels the language's font.
void SetFonts(std::initializer_list<const engine::Handle<engine::ui::Label>*> labels);
// Shows or hides the object of a component or an object handle (absent: nothing).
void Show(engine::GameObject* obj, bool shown);

}  // namespace popups
