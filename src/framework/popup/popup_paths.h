#pragma once
// Where the template of each popup kind lies: "Prefab/Popup/" plus its template name.
#include <string>

#include "data/define_enum.h"

namespace OrvPopup {

inline constexpr const char* kPopupFolder = "Prefab/Popup/";
// The four templates that no popup kind names.
inline constexpr const char* kTextPopupPath = "Prefab/Popup/TextPopup";
inline constexpr const char* kToastPopupPath = "Prefab/Popup/ToastPopup";
inline constexpr const char* kMissionRewardPopupPath = "Prefab/Popup/MissionRewardPopup";
inline constexpr const char* kBossToastPopupPath = "Prefab/Popup/BossToastPopup";

// The template path of a kind; "" for EquipTextPopup (it has none of its own), the
// reserved 17, Max and any value outside the enumeration.
std::string PopupTemplatePath(DefineEnum::PopupType type);
// True for the kinds of the enumeration (EquipTextPopup included).
bool IsKnownPopupType(DefineEnum::PopupType type);

}  // namespace OrvPopup
