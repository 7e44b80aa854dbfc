#include "engine/skeleton/atlas.h"

#include <nlohmann/json.hpp>

#include "engine/skeleton/resource_cache.h"

namespace engine {

namespace {
TextResourceCache<Atlas>& Cache() {
  static TextResourceCache<Atlas> cache("atlas", &Atlas::Parse);
  return cache;
}
}  // namespace

const AtlasRegion* Atlas::FindRegion(std::string_view name) const {
  for (const auto& r : regions)
    if (r.name == name) return &r;
  return nullptr;
}

std::shared_ptr<const Atlas> Atlas::Parse(const std::string& text, const std::string& path, std::string* error) {
  const auto j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    *error = "not a JSON object";
    return nullptr;
  }
  try {
    auto atlas = std::make_shared<Atlas>();
    atlas->path = path;
    atlas->image = j.value("image", std::string());
    for (const auto& r : j.value("regions", nlohmann::json::array())) {
      AtlasRegion region;
      region.name = r.at("name").get<std::string>();
      region.x = r.value("x", 0);
      region.y = r.value("y", 0);
      region.width = r.value("width", 0);
      region.height = r.value("height", 0);
      region.originalWidth = r.value("originalWidth", region.width);
      region.originalHeight = r.value("originalHeight", region.height);
      if (region.width < 0 || region.height < 0 || region.originalWidth < 0 || region.originalHeight < 0) {
        *error = "negative size of region \"" + region.name + "\"";
        return nullptr;
      }
      atlas->regions.push_back(std::move(region));
    }
    return atlas;
  } catch (const nlohmann::json::exception& e) {
    *error = e.what();
    return nullptr;
  }
}

std::shared_ptr<const Atlas> Atlas::Load(std::string_view path) { return Cache().Load(path); }
void Atlas::ClearCache() { Cache().Clear(); }

std::shared_ptr<Attachment> NewRegionAttachment(const Atlas& atlas, std::string_view regionName, float scale) {
  const AtlasRegion* region = atlas.FindRegion(regionName);
  if (!region) return nullptr;
  auto a = std::make_shared<Attachment>();
  a->type = Attachment::Type::Region;
  a->name = std::string(regionName);
  a->atlas = atlas.path;
  a->region = region->name;
  a->width = static_cast<float>(region->originalWidth) * scale;
  a->height = static_cast<float>(region->originalHeight) * scale;
  return a;
}

}  // namespace engine
