#pragma once
// Texture atlases as the skeleton runtime sees them: named regions with their packed and
// original (untrimmed) sizes in pixels. Attachments made from a region at run time (the
// hero's equipment pictures) take their size from here.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/skeleton/skeleton_data.h"

namespace engine {

struct AtlasRegion {
  std::string name;
  int x = 0, y = 0;                           // place in the atlas picture
  int width = 0, height = 0;                  // packed size
  int originalWidth = 0, originalHeight = 0;  // untrimmed size
};

struct Atlas {
  std::string path;   // resource path, also the draw list's atlas name
  std::string image;  // picture file of the atlas, when it has one
  std::vector<AtlasRegion> regions;

  const AtlasRegion* FindRegion(std::string_view name) const;

  // Parses atlas JSON; null with a reason when it is not valid.
  static std::shared_ptr<const Atlas> Parse(const std::string& text, const std::string& path, std::string* error);
  // Loads by resource path ("Skeleton/weapon/weapon170_atlas"), cached; null when missing.
  static std::shared_ptr<const Atlas> Load(std::string_view path);
  static void ClearCache();
};

// A region attachment for one region of an atlas, sized to the region's untrimmed size
// times scale; null when the atlas has no such region.
std::shared_ptr<Attachment> NewRegionAttachment(const Atlas& atlas, std::string_view regionName, float scale);

}  // namespace engine
