#pragma once
// The tutorial as the battle reaches it (battle::ITutorial): its objects go into the battle
// scene while the scene is built (the manager with its references, the forced-touch window
// with its four blocking colliders and the hand pointer), and the battle's calls go to the
// scene's TutorialManager.
#include <memory>

#include "battle/ports/controller_services.h"

namespace scenes {

// Design units: each blocking collider covers this square beyond its corner of the free
// rectangle, more than the whole screen from any corner.
inline constexpr int kForceBlockSize = 3000;
// Over the heads-up display and the tab panels, under the scene's curtains and the popups.
inline constexpr int kForcePanelDepth = 15;

std::shared_ptr<battle::ITutorial> MakeTutorial();

}  // namespace scenes
