#pragma once
// Registers the toolkit's components (widgets, panel, collider, buttons, tweens, scroll
// view, grid) for templates. The template registry calls it on first use.
namespace engine::ui {

void RegisterToolkitComponents();

}  // namespace engine::ui
