#include "engine/backend/sdl/sdl_sprite_cache.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/log.h"
#include "engine/render/sprite_info.h"

namespace engine {

SdlSpriteCache::~SdlSpriteCache() {
  for (auto& [name, texture] : m_textures)
    if (texture) SDL_DestroyTexture(texture);
}

SDL_Texture* SdlSpriteCache::Get(const std::string& atlas, const std::string& sprite) {
  auto [it, added] = m_textures.try_emplace({atlas, sprite}, nullptr);
  if (!added) return it->second;
  if (auto file = SpriteInfo::PicturePath(atlas, sprite)) {
    it->second = IMG_LoadTexture(m_renderer, file->c_str());
    if (it->second) SDL_SetTextureBlendMode(it->second, SDL_BLENDMODE_BLEND);
    else log::Warning("cannot load the picture " + *file + ": " + IMG_GetError());
  }
  return it->second;
}

}  // namespace engine
