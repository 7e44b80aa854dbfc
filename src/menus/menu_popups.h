#pragma once
// The popups that the menu rows open and then set up: the row asks the popup manager for
// the kind (on top of the others) and, when it was given one, calls the popup's own set-up.
// A popup of a lower or higher layer is set up by the name of its set-up operation, as its
// template's buttons call it, so the rows need not know its class.
#include <functional>
#include <string>
#include <string_view>

#include "data/define_enum.h"
#include "engine/core/object.h"

namespace menus {

// The new popup's object; null when the manager refused it (busy) or has no template.
engine::GameObject* OpenMenuPopup(DefineEnum::PopupType type);

template <class T>
T* OpenMenuPopupAs(DefineEnum::PopupType type) {
  engine::GameObject* g = OpenMenuPopup(type);
  return g ? g->GetComponent<T>() : nullptr;
}

// Runs the registered operation `name` of the first component of the popup that has one;
// false when none has.
bool CallPopupOperation(engine::GameObject* popup, std::string_view name);

// A text popup with the text on top of the others (refused while the manager is busy).
void OpenMenuTextPopup(const std::string& text);
// A toast, never refused.
void ShowMenuToast(const std::string& text);

// Tests stand in for the popup manager's creation, to record the kinds asked for and to
// hand back popups whose templates do not exist yet; an empty function restores it.
using MenuPopupOpener = std::function<engine::GameObject*(DefineEnum::PopupType)>;
void SetMenuPopupOpenerForTests(MenuPopupOpener opener);

}  // namespace menus
