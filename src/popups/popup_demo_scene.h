#pragma once
// The popup demo (--demo popups): a text popup opens, a second is pushed over it, three
// toasts follow, then every popup closes. The back key closes the top popup.
namespace popups {

inline constexpr const char* kPopupDemoSceneName = "DemoPopups";

void BuildPopupDemoScene();

}  // namespace popups
