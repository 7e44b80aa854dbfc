#pragma once
// Building objects from templates. The tree is built inactive, its fields and references
// are set, and then it is activated, so every Awake sees a complete tree. The root is
// named "<name>(Clone)", as an instantiated template is.
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/templates/template.h"

namespace engine::templates {

GameObject* Instantiate(const Template& t, GameObject* parent = nullptr);
// At a world position and rotation.
GameObject* Instantiate(const Template& t, Vec3 position, Vec3 eulerAngles, GameObject* parent = nullptr);
// Loads through the template cache; null (logged) when the template cannot be loaded.
GameObject* Instantiate(std::string_view path, GameObject* parent = nullptr);

}  // namespace engine::templates
