#pragma once
// Carries the --config settings into the game's service settings.
namespace app {

// Applies the configuration to the tuning constants' service settings and the network
// clock, and installs that clock as the one the game reads; warns (by key, never by value)
// about settings that were refused.
void ApplyInstallationSettings();

}  // namespace app
