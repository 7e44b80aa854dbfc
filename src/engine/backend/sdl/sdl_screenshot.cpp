#include "engine/backend/sdl/sdl_screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

namespace engine {

namespace {
constexpr int kDesignWidth = 720, kDesignHeight = 1280;
}  // namespace

SDL_Surface* ReadRendererPixels(SDL_Renderer* renderer, int x, int y, int w, int h, std::string* error) {
  int ow = 0, oh = 0;
  if (!renderer || SDL_GetRendererOutputSize(renderer, &ow, &oh) != 0 || ow <= 0 || oh <= 0) {
    if (error) *error = "no renderer output to read";
    return nullptr;
  }
  SDL_Rect rect{0, 0, ow, oh};
  if (w > 0 && h > 0) {
    const SDL_Rect wanted{x, y, w, h}, output{0, 0, ow, oh};
    if (!SDL_IntersectRect(&wanted, &output, &rect)) {
      if (error) *error = "the rectangle lies outside the renderer output";
      return nullptr;
    }
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, rect.w, rect.h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    if (error) *error = SDL_GetError();
    return nullptr;
  }
  if (SDL_RenderReadPixels(renderer, &rect, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch) != 0) {
    if (error) *error = SDL_GetError();
    SDL_FreeSurface(surface);
    return nullptr;
  }
  return surface;
}

bool SaveScreenshot(SDL_Renderer* renderer, const SdlViewport& viewport, const std::string& file, std::string* error) {
  SDL_Surface* frame = ReadRendererPixels(renderer, viewport.x, viewport.y, viewport.w, viewport.h, error);
  if (!frame) return false;
  SDL_Surface* shot = frame;
  if (frame->w != kDesignWidth || frame->h != kDesignHeight) {
    shot = SDL_CreateRGBSurfaceWithFormat(0, kDesignWidth, kDesignHeight, 32, SDL_PIXELFORMAT_RGBA32);
    if (!shot || SDL_SoftStretchLinear(frame, nullptr, shot, nullptr) != 0) {
      if (error) *error = SDL_GetError();
      if (shot) SDL_FreeSurface(shot);
      SDL_FreeSurface(frame);
      return false;
    }
    SDL_FreeSurface(frame);
  }
  // Opaque, whatever alpha the renderer's read gave.
  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_RGB24, 0);
  SDL_FreeSurface(shot);
  if (!rgb) {
    if (error) *error = SDL_GetError();
    return false;
  }
  const bool saved = IMG_SavePNG(rgb, file.c_str()) == 0;
  if (!saved && error) *error = IMG_GetError();
  SDL_FreeSurface(rgb);
  return saved;
}

}  // namespace engine
