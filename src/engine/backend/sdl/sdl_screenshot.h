#pragma once
// Screenshots: what the renderer has drawn this frame (before it is presented), as PNG.
#include <string>

#include "engine/backend/sdl/sdl_viewport.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

// The pixels of a rectangle of the renderer's output (the whole output when w or h is 0)
// as a 32-bit RGBA surface (caller frees), or null with a reason.
SDL_Surface* ReadRendererPixels(SDL_Renderer* renderer, int x, int y, int w, int h, std::string* error);
// Saves the design space (the viewport's rectangle) scaled to 720 x 1280 pixels, whatever the
// window's size, so screenshots of any machine compare.
bool SaveScreenshot(SDL_Renderer* renderer, const SdlViewport& viewport, const std::string& file, std::string* error);

}  // namespace engine
