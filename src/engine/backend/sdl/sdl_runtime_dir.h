#pragma once
// SDL warns on every start when XDG_RUNTIME_DIR is unset (containers, CI, Xvfb). Give it a
// private temporary folder before SDL starts; an existing setting is kept.
namespace engine {

void EnsureRuntimeDir();

}  // namespace engine
