#include "engine/ui/sprite_sizes.h"

#include <nlohmann/json.hpp>

#include <map>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/render/sprite_info.h"

namespace engine::ui {

namespace {
std::shared_ptr<SpriteSizeSource>& Source() {
  static std::shared_ptr<SpriteSizeSource> s;
  return s;
}

using AtlasSizes = std::map<std::string, Vec2>;

std::map<std::string, AtlasSizes>& Atlases() {
  static std::map<std::string, AtlasSizes> m;
  return m;
}

AtlasSizes ReadAtlas(const std::string& atlas) {
  AtlasSizes sizes;
  if (atlas.empty()) return sizes;
  const auto text = Resources::LoadText("Sprite/" + atlas);
  if (!text) return sizes;
  const auto j = nlohmann::json::parse(*text, nullptr, false);
  const auto list = j.is_object() ? j.find("sprites") : j.end();
  if (j.is_discarded() || list == j.end() || !list->is_object()) {
    log::Warning("atlas file Sprite/" + atlas + ".json has no \"sprites\" object; sizes default");
    return sizes;
  }
  for (const auto& [name, v] : list->items())
    if (v.is_array() && v.size() == 2 && v[0].is_number() && v[1].is_number())
      sizes[name] = {v[0].get<float>(), v[1].get<float>()};
  return sizes;
}
}  // namespace

void SpriteSizes::SetSource(std::shared_ptr<SpriteSizeSource> source) { Source() = std::move(source); }

Vec2 SpriteSizes::NativeSize(const std::string& atlas, const std::string& sprite) {
  if (auto& s = Source())
    if (auto size = s->NativeSize(atlas, sprite)) return *size;
  if (auto file = SpriteInfo::PicturePath(atlas, sprite))
    if (auto px = SpriteInfo::ReadPngFileSize(*file)) return {static_cast<float>(px->w), static_cast<float>(px->h)};
  auto it = Atlases().find(atlas);
  if (it == Atlases().end()) it = Atlases().emplace(atlas, ReadAtlas(atlas)).first;
  if (auto found = it->second.find(sprite); found != it->second.end()) return found->second;
  return {kDefaultSpriteSize, kDefaultSpriteSize};
}

void SpriteSizes::ClearCache() { Atlases().clear(); }

}  // namespace engine::ui
