/*
 * Turns a popup kind into its template path, by default the folder plus the kind's enumeration
 * name, and tells which kinds exist.
 */
#include "framework/popup/popup_paths.h"

#include <string_view>

namespace OrvPopup {

using DefineEnum::PopupType;

bool IsKnownPopupType(PopupType type) {
  return type == PopupType::EquipTextPopup || std::string_view(DefineEnum::PopupTypeName(type)) != "";
}

std::string PopupTemplatePath(PopupType type) {
  // Two kinds load templates of another name.
  switch (type) {
    // A known kind with an empty path: CreatePopup then loads the path kept in PopupPath.
    case PopupType::EquipTextPopup: return "";
    case PopupType::ReviewPopup: return std::string(kPopupFolder) + "KindReviewPopup";
    case PopupType::ComebackMoneyPopup: return std::string(kPopupFolder) + "OfflineMoneyPopup";
    default: break;
  }
  const std::string_view name = DefineEnum::PopupTypeName(type);
  return name.empty() ? std::string() : std::string(kPopupFolder) + std::string(name);
}

}  // namespace OrvPopup
