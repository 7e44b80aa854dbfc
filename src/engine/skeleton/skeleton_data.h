#pragma once
// Skeleton data: the shared, read-only description of a skeleton (bones, slots, skins of
// attachments, animations with their events), loaded once per resource path and shared by
// every skeleton built from it. The file format is described in docs/skeleton-format.md.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct BoneData {
  std::string name;
  int parent = -1;  // index of a bone listed earlier, -1 for a root
  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

// What a slot shows: a picture cut from an atlas region, or a placeholder shape.
struct Attachment {
  enum class Type { Region, Shape };
  Type type = Type::Region;
  std::string name;    // the key inside a skin
  std::string atlas;   // atlas the region belongs to (the draw list's atlas name)
  std::string region;  // region (sprite) name inside the atlas
  int shape = 0;       // Shape: 0 rectangle, 1 ellipse
  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
  float width = 0, height = 0;  // skeleton space, scale of the data applied
  Color color = Color::White();
};

struct SlotData {
  std::string name;
  int bone = 0;
  Color color = Color::White();
  std::string attachment;  // setup attachment name, "" for none
};

// A named set of attachments per slot. Lookups fall back from the current skin to "default".
struct Skin {
  std::string name;
  // Per slot index: attachment name -> attachment.
  std::vector<std::unordered_map<std::string, std::shared_ptr<const Attachment>>> slots;

  const Attachment* Find(int slot, std::string_view attachmentName) const;
  std::shared_ptr<const Attachment> FindShared(int slot, std::string_view attachmentName) const;
};

struct EventKey {
  float time = 0;
  std::string name;
  int intValue = 0;
  float floatValue = 0;
  std::string stringValue;
};

struct AttachmentKey {
  float time = 0;
  std::string name;  // "" hides the slot's attachment
};

struct ColorKey {
  float time = 0;
  Color color = Color::White();
};

struct SlotTimeline {
  int slot = 0;
  std::vector<AttachmentKey> attachments;  // stepped, by time
  std::vector<ColorKey> colors;            // linear between keys, by time
};

// A key of a bone timeline: translate (x, y in local units, added to the setup pose),
// rotate (x: degrees, added) or scale (x, y: factors, multiplied).
struct BoneKey {
  float time = 0;
  float x = 0, y = 0;
};

struct BoneTimeline {
  int bone = 0;
  std::vector<BoneKey> translate, rotate, scale;  // each linear between keys, by time
};

struct Animation {
  std::string name;
  float duration = 0;
  std::vector<EventKey> events;  // by time, every time within [0, duration]
  std::vector<SlotTimeline> slots;
  std::vector<BoneTimeline> bones;
};

struct SkeletonData {
  std::string path;             // resource path it was loaded from
  std::string atlas;            // default atlas of its region attachments
  float width = 0, height = 0;  // size of the drawn skeleton, scale applied
  float scale = 1;              // skeleton units to the object's local units
  std::vector<BoneData> bones;
  std::vector<SlotData> slots;
  std::vector<Skin> skins;  // skins[0] is "default"
  std::vector<Animation> animations;

  int FindBone(std::string_view name) const;
  int FindSlot(std::string_view name) const;
  const Skin* FindSkin(std::string_view name) const;
  const Animation* FindAnimation(std::string_view name) const;
  const Skin& defaultSkin() const { return skins.front(); }

  // Parses skeleton JSON; null with a reason when it is not valid.
  static std::shared_ptr<const SkeletonData> Parse(const std::string& text, const std::string& path,
                                                   std::string* error);
  // Loads by resource path ("Skeleton/Hero01"), cached; null when missing or invalid.
  static std::shared_ptr<const SkeletonData> Load(std::string_view path);
  static void ClearCache();
};

}  // namespace engine
