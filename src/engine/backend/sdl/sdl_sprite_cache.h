#pragma once
// Sprite pictures as textures, loaded once by name and kept (resources are never
// released). A sprite without a picture is remembered too, so it is looked up once.
#include <map>
#include <string>
#include <utility>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class SdlSpriteCache {
 public:
  explicit SdlSpriteCache(SDL_Renderer* renderer) : m_renderer(renderer) {}
  ~SdlSpriteCache();
  SdlSpriteCache(const SdlSpriteCache&) = delete;
  SdlSpriteCache& operator=(const SdlSpriteCache&) = delete;

  // The picture of a sprite, or null: draw a placeholder.
  SDL_Texture* Get(const std::string& atlas, const std::string& sprite);

 private:
  SDL_Renderer* m_renderer;
  std::map<std::pair<std::string, std::string>, SDL_Texture*> m_textures;
};

}  // namespace engine
