#include "menus/menu_popups.h"

#include <utility>

#include "engine/core/component.h"
#include "engine/templates/component_registry.h"
#include "framework/popup/popup_manager.h"

namespace menus {

namespace {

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

bool CallPopupOperation(engine::GameObject* popup, std::string_view name) {
  if (!popup) return false;
  for (const auto& component : popup->components()) {
    if (!component) continue;
    const auto* type = engine::templates::ComponentRegistry::Find(std::type_index(typeid(*component)));
    const auto* method = type ? engine::templates::ComponentRegistry::FindMethod(*type, name) : nullptr;
    if (method && method->call) {
      method->call(*component);
      return true;
    }
  }
  return false;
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
