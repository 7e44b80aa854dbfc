#pragma once
// The scene objects the popup framework looks up by name, made under a UI root:
//   "PopupBackground"  the dim sprite behind the stack (alpha 0), queue 3500
//   "TouchBlocking"    a full-screen touch area over the screens behind, hidden, queue 3500
//   "PopupParent"      the parent of every popup and toast (they bring their own panels)
//   "IndicatorObject"  the busy indicator over everything, hidden, queue 4500
// A scene builder calls this, then PopupManager::PopupSetting() before its first popup.
#include "engine/core/object.h"

namespace OrvPopup {

inline constexpr int kPopupBackgroundQueue = 3500;
inline constexpr int kIndicatorQueue = 4500;

// Returns "PopupParent".
engine::GameObject* CreatePopupSceneObjects(engine::GameObject* uiRoot);

}  // namespace OrvPopup
