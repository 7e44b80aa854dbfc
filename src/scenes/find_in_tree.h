#pragma once
// A part of a made object by its name, at any depth (pages and rows name their labels and
// buttons, not their paths).
#include <string_view>

#include "engine/core/object.h"

namespace scenes {

// The first descendant of root with that name, depth first; null when none.
engine::GameObject* FindInTree(engine::GameObject* root, std::string_view name);

}  // namespace scenes
