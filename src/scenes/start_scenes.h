#pragma once
// The two start-up scenes: "Logo" (also the restart point) and "Title", each an interface
// root with its template ("Prefab/Scene/Logo", "Prefab/Scene/Title").
#include <functional>
#include <memory>

#include "data/ports/title_services.h"

namespace scenes {

inline constexpr const char* kLogoSceneName = "Logo";
inline constexpr const char* kTitleSceneName = "Title";

void RegisterLogoScene();
// Each load of "Title" takes its services from the factory.
void RegisterTitleScene(std::function<std::shared_ptr<data::ITitleServices>()> services);

}  // namespace scenes
