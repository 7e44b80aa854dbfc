#pragma once
// Rendered text runs kept as textures, least recently used dropped first. Runs are
// rendered white and tinted when drawn, so a colour or alpha tween reuses one texture.
#include <cstddef>
#include <list>
#include <string>
#include <unordered_map>

#include "engine/backend/sdl/sdl_fonts.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class SdlTextCache {
 public:
  struct Entry {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
  };
  SdlTextCache(SDL_Renderer* renderer, size_t maxEntries = 1024, size_t maxBytes = size_t{48} << 20);
  ~SdlTextCache();
  SdlTextCache(const SdlTextCache&) = delete;
  SdlTextCache& operator=(const SdlTextCache&) = delete;

  // The run rendered in the face and style (TTF_STYLE_* flags); null when nothing shows.
  const Entry* Get(const SdlFonts::Face& face, int style, const std::string& text);
  size_t size() const { return m_index.size(); }
  size_t bytes() const { return m_bytes; }

 private:
  struct Item {
    std::string key;
    Entry entry;
  };
  void Trim();

  SDL_Renderer* m_renderer;
  const size_t m_maxEntries, m_maxBytes;
  size_t m_bytes = 0;
  std::list<Item> m_items;  // most recently used first
  std::unordered_map<std::string, std::list<Item>::iterator> m_index;
};

}  // namespace engine
