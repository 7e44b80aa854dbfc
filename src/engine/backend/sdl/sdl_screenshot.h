#pragma once
// Screenshots: what the renderer has drawn this frame (before it is presented), as PNG.
#include <string>

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

// The renderer's whole output as an RGB surface (caller frees), or null with a reason.
SDL_Surface* ReadRendererPixels(SDL_Renderer* renderer, std::string* error);
bool SaveScreenshot(SDL_Renderer* renderer, const std::string& file, std::string* error);

}  // namespace engine
