#pragma once
// The popups that the menu rows open and then set up: the row asks the popup manager for
// the kind (on top of the others) and, when it was given one, calls the popup's own set-up
// through the popup base's operations, so the rows need not know its class.
#include <functional>
#include <string>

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

// A text popup with the text on top of the others (refused while the manager is busy).
void OpenMenuTextPopup(const std::string& text);
// A toast, never refused.
void ShowMenuToast(const std::string& text);

// Tests stand in for the popup manager's creation, to record the kinds asked for and to
// hand back popups whose templates do not exist yet; an empty function restores it.
using MenuPopupOpener = std::function<engine::GameObject*(DefineEnum::PopupType)>;
void SetMenuPopupOpenerForTests(MenuPopupOpener opener);

}  // namespace menus
