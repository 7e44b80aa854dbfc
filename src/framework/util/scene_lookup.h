#pragma once
// Finding a scene object by name whether it is shown or hidden (the popup parent, the dim
// background, the touch blocker, the busy indicator start hidden in their scenes).
#include <string_view>

#include "engine/core/object.h"

namespace framework {

// The first object of that name in the loaded scenes, depth first from the roots, hidden
// ones included; objects about to be destroyed are passed by. Null when there is none.
engine::GameObject* FindSceneObject(std::string_view name);

}  // namespace framework
