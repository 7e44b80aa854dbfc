#include "engine/backend/sdl/sdl_text_cache.h"

#include <SDL.h>
#include <SDL_ttf.h>

namespace engine {

SdlTextCache::SdlTextCache(SDL_Renderer* renderer, size_t maxEntries, size_t maxBytes)
    : m_renderer(renderer), m_maxEntries(maxEntries), m_maxBytes(maxBytes) {}

SdlTextCache::~SdlTextCache() {
  for (auto& item : m_items) SDL_DestroyTexture(item.entry.texture);
}

const SdlTextCache::Entry* SdlTextCache::Get(const SdlFonts::Face& face, int style, const std::string& text) {
  if (!face.font || text.empty()) return nullptr;
  std::string key = std::to_string(face.id) + ':' + std::to_string(style) + ':' + text;
  if (auto it = m_index.find(key); it != m_index.end()) {
    m_items.splice(m_items.begin(), m_items, it->second);
    return &it->second->entry;
  }
  if (style) TTF_SetFontStyle(face.font, style);
  SDL_Surface* surface = TTF_RenderUTF8_Blended(face.font, text.c_str(), SDL_Color{255, 255, 255, 255});
  if (style) TTF_SetFontStyle(face.font, TTF_STYLE_NORMAL);
  if (!surface) return nullptr;  // only spaces or nothing drawable
  SDL_Texture* texture = SDL_CreateTextureFromSurface(m_renderer, surface);
  const Entry entry{texture, surface->w, surface->h};
  SDL_FreeSurface(surface);
  if (!texture) return nullptr;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  m_items.push_front({key, entry});
  m_index.emplace(std::move(key), m_items.begin());
  m_bytes += static_cast<size_t>(entry.w) * static_cast<size_t>(entry.h) * 4;
  Trim();
  return &m_items.front().entry;
}

void SdlTextCache::Trim() {
  // The newest entry stays even when it alone is over the budget: it is about to be drawn.
  while (m_items.size() > 1 && (m_items.size() > m_maxEntries || m_bytes > m_maxBytes)) {
    const Item& old = m_items.back();
    m_bytes -= static_cast<size_t>(old.entry.w) * static_cast<size_t>(old.entry.h) * 4;
    SDL_DestroyTexture(old.entry.texture);
    m_index.erase(old.key);
    m_items.pop_back();
  }
}

}  // namespace engine
