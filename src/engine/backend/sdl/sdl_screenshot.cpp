#include "engine/backend/sdl/sdl_screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

namespace engine {

SDL_Surface* ReadRendererPixels(SDL_Renderer* renderer, std::string* error) {
  int w = 0, h = 0;
  if (!renderer || SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) {
    if (error) *error = "no renderer output to read";
    return nullptr;
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
  if (!surface) {
    if (error) *error = SDL_GetError();
    return nullptr;
  }
  if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB24, surface->pixels, surface->pitch) != 0) {
    if (error) *error = SDL_GetError();
    SDL_FreeSurface(surface);
    return nullptr;
  }
  return surface;
}

bool SaveScreenshot(SDL_Renderer* renderer, const std::string& file, std::string* error) {
  SDL_Surface* surface = ReadRendererPixels(renderer, error);
  if (!surface) return false;
  const bool saved = IMG_SavePNG(surface, file.c_str()) == 0;
  if (!saved && error) *error = IMG_GetError();
  SDL_FreeSurface(surface);
  return saved;
}

}  // namespace engine
