/*
 * Routes popup requests from the menus to the popup manager, looking up its instance on each call.
 * OpenMenuPopup alone can be diverted by a stored opener; text popups and toasts go to the manager
 * regardless.
 */
#include "menus/menu_popups.h"

#include <utility>

#include "framework/popup/popup_manager.h"

namespace menus {

namespace {

// A function-local static, so the opener exists from its first use; it starts empty, which selects
// the manager.
MenuPopupOpener& Opener() {
  static MenuPopupOpener opener;
  return opener;
}

}  // namespace

engine::GameObject* OpenMenuPopup(DefineEnum::PopupType type) {
  if (const MenuPopupOpener& opener = Opener()) return opener(type);
  OrvPopup::PopupManager* pm = OrvPopup::PopupManager::instance();
  return pm ? pm->CreatePopup(type, DefineEnum::PopupAddType::Overlap) : nullptr;
}

void OpenMenuTextPopup(const std::string& text) {
  if (OrvPopup::PopupManager* pm = OrvPopup::PopupManager::instance())
    pm->CreateTextPopup(text, DefineEnum::PopupAddType::Overlap);
}

void ShowMenuToast(const std::string& text) {
  if (OrvPopup::PopupManager* pm = OrvPopup::PopupManager::instance()) pm->CreateToast(text);
}

void SetMenuPopupOpenerForTests(MenuPopupOpener opener) { Opener() = std::move(opener); }

}  // namespace menus
