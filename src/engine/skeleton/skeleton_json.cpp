// Reader of the skeleton JSON format (docs/skeleton-format.md).
#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/skeleton/atlas.h"
#include "engine/skeleton/json_fields.h"
#include "engine/skeleton/resource_cache.h"
#include "engine/skeleton/skeleton_data.h"

namespace engine {

namespace {

using nlohmann::json;

// A fault in the data: the reader stops and the whole file is refused.
struct DataError {
  std::string what;
};

Color ColorField(const json& j, const char* key, Color fallback) {
  if (!j.contains(key)) return fallback;
  Color c;
  if (!j.at(key).is_string() || !ParseHexColor(j.at(key).get<std::string>(), &c))
    throw DataError{std::string("\"") + key + "\" is not an RRGGBB or RRGGBBAA colour"};
  return c;
}

class Reader {
 public:
  Reader(const std::string& path, SkeletonData& data) : m_path(path), d(data) {}

  void Read(const json& root) {
    const json skel = root.value("skeleton", json::object());
    d.path = m_path;
    d.scale = skel.value("scale", 1.0f);
    if (!(d.scale > 0)) throw DataError{"\"scale\" must be above 0"};
    d.width = skel.value("width", 0.0f) * d.scale;
    d.height = skel.value("height", 0.0f) * d.scale;
    d.atlas = skel.value("atlas", m_path);
    m_atlasNamed = skel.contains("atlas");
    ReadBones(root.value("bones", json::array()));
    ReadSlots(root.value("slots", json::array()));
    ReadSkins(root.value("skins", json::object()));
    ReadAnimations(root.value("animations", json::object()));
  }

 private:
  void ReadBones(const json& bones) {
    for (const auto& b : bones) {
      BoneData bone;
      bone.name = b.at("name").get<std::string>();
      if (d.FindBone(bone.name) >= 0) throw DataError{"bone \"" + bone.name + "\" listed twice"};
      if (b.contains("parent")) {
        bone.parent = d.FindBone(b.at("parent").get<std::string>());
        // Parents come first, so the bones can be posed in one pass and never form a cycle.
        if (bone.parent < 0) throw DataError{"bone \"" + bone.name + "\": parent not listed before it"};
      }
      bone.x = b.value("x", 0.0f) * d.scale;
      bone.y = b.value("y", 0.0f) * d.scale;
      bone.rotation = b.value("rotation", 0.0f);
      bone.scaleX = b.value("scaleX", 1.0f);
      bone.scaleY = b.value("scaleY", 1.0f);
      d.bones.push_back(std::move(bone));
    }
    if (d.bones.empty()) d.bones.push_back(BoneData{"root"});
  }

  void ReadSlots(const json& slots) {
    for (const auto& s : slots) {
      SlotData slot;
      slot.name = s.at("name").get<std::string>();
      if (d.FindSlot(slot.name) >= 0) throw DataError{"slot \"" + slot.name + "\" listed twice"};
      slot.bone = s.contains("bone") ? d.FindBone(s.at("bone").get<std::string>()) : 0;
      if (slot.bone < 0) throw DataError{"slot \"" + slot.name + "\": unknown bone"};
      slot.color = ColorField(s, "color", Color::White());
      slot.attachment = s.value("attachment", std::string());
      d.slots.push_back(std::move(slot));
    }
  }

  std::shared_ptr<const Attachment> ReadAttachment(const std::string& name, const json& a) {
    auto att = std::make_shared<Attachment>();
    att->name = name;
    const std::string type = a.value("type", std::string("region"));
    if (type == "region") {
      att->type = Attachment::Type::Region;
    } else if (type == "shape") {
      att->type = Attachment::Type::Shape;
      const std::string shape = a.value("shape", std::string("rect"));
      if (shape != "rect" && shape != "ellipse") throw DataError{"attachment \"" + name + "\": unknown shape " + shape};
      att->shape = shape == "ellipse" ? 1 : 0;
    } else {
      throw DataError{"attachment \"" + name + "\": unknown type " + type};
    }
    att->atlas = d.atlas;
    att->region = a.value("path", name);
    att->x = a.value("x", 0.0f) * d.scale;
    att->y = a.value("y", 0.0f) * d.scale;
    att->rotation = a.value("rotation", 0.0f);
    att->scaleX = a.value("scaleX", 1.0f);
    att->scaleY = a.value("scaleY", 1.0f);
    att->color = ColorField(a, "color", Color::White());
    const bool sized = a.contains("width") && a.contains("height");
    const AtlasRegion* region = !sized && att->type == Attachment::Type::Region ? AtlasRegionOf(att->region) : nullptr;
    att->width = a.contains("width") ? a.at("width").get<float>()
                 : region            ? static_cast<float>(region->originalWidth)
                                     : 0.0f;
    att->height = a.contains("height") ? a.at("height").get<float>()
                  : region             ? static_cast<float>(region->originalHeight)
                                       : 0.0f;
    att->width *= d.scale;
    att->height *= d.scale;
    if (att->width < 0 || att->height < 0) throw DataError{"attachment \"" + name + "\": negative size"};
    if (att->width == 0 || att->height == 0)
      log::Warning("skeleton \"" + m_path + "\": attachment \"" + name + "\" has no size");
    return att;
  }

  void ReadSkins(const json& skins) {
    d.skins.push_back(Skin{"default", {}});
    for (const auto& [name, slots] : skins.items()) {
      if (name != "default") d.skins.push_back(Skin{name, {}});
      Skin& skin = name == "default" ? d.skins.front() : d.skins.back();
      skin.slots.resize(d.slots.size());
      for (const auto& [slotName, attachments] : slots.items()) {
        const int slot = d.FindSlot(slotName);
        if (slot < 0) throw DataError{"skin \"" + name + "\": unknown slot " + slotName};
        for (const auto& [attName, a] : attachments.items())
          skin.slots[static_cast<size_t>(slot)][attName] = ReadAttachment(attName, a);
      }
    }
    d.skins.front().slots.resize(d.slots.size());
  }

  // Clamps a key time into the animation; a key outside it is a slip of the author.
  float KeyTime(const json& k, const Animation& anim) {
    const float t = k.value("time", 0.0f);
    if (t >= 0 && t <= anim.duration) return t;
    log::Warning("skeleton \"" + m_path + "\": animation \"" + anim.name + "\" has a key outside its duration");
    return std::clamp(t, 0.0f, anim.duration);
  }

  static float LastKeyTime(const json& a) {
    float last = 0;
    for (const auto& e : a.value("events", json::array())) last = std::max(last, e.value("time", 0.0f));
    const json slots = a.value("slots", json::object());
    for (const auto& [slotName, tl] : slots.items())
      for (const char* kind : {"attachment", "color"})
        for (const auto& k : tl.value(kind, json::array())) last = std::max(last, k.value("time", 0.0f));
    const json bones = a.value("bones", json::object());
    for (const auto& [boneName, tl] : bones.items())
      for (const char* kind : {"translate", "rotate", "scale"})
        for (const auto& k : tl.value(kind, json::array())) last = std::max(last, k.value("time", 0.0f));
    return last;
  }

  void ReadAnimations(const json& animations) {
    for (const auto& [name, a] : animations.items()) {
      Animation anim;
      anim.name = name;
      anim.duration = a.contains("duration") ? a.at("duration").get<float>() : LastKeyTime(a);
      if (!(anim.duration >= 0)) throw DataError{"animation \"" + name + "\": negative duration"};
      for (const auto& e : a.value("events", json::array())) {
        EventKey ev;
        ev.time = KeyTime(e, anim);
        ev.name = e.at("name").get<std::string>();
        ev.intValue = e.value("int", 0);
        ev.floatValue = e.value("float", 0.0f);
        ev.stringValue = e.value("string", std::string());
        anim.events.push_back(std::move(ev));
      }
      std::stable_sort(anim.events.begin(), anim.events.end(),
                       [](const EventKey& x, const EventKey& y) { return x.time < y.time; });
      const json slots = a.value("slots", json::object());
      for (const auto& [slotName, tl] : slots.items()) {
        SlotTimeline timeline;
        timeline.slot = d.FindSlot(slotName);
        if (timeline.slot < 0) throw DataError{"animation \"" + name + "\": unknown slot " + slotName};
        for (const auto& k : tl.value("attachment", json::array()))
          timeline.attachments.push_back({KeyTime(k, anim), k.value("name", std::string())});
        for (const auto& k : tl.value("color", json::array()))
          timeline.colors.push_back({KeyTime(k, anim), ColorField(k, "color", Color::White())});
        std::stable_sort(timeline.attachments.begin(), timeline.attachments.end(),
                         [](const auto& x, const auto& y) { return x.time < y.time; });
        std::stable_sort(timeline.colors.begin(), timeline.colors.end(),
                         [](const auto& x, const auto& y) { return x.time < y.time; });
        anim.slots.push_back(std::move(timeline));
      }
      ReadBoneTimelines(a.value("bones", json::object()), anim);
      d.animations.push_back(std::move(anim));
    }
  }

  // "bones": { "<bone>": { "translate": [{time, x, y}], "rotate": [{time, angle}], "scale": [{time, x, y}] } }
  void ReadBoneTimelines(const json& bones, Animation& anim) {
    for (const auto& [boneName, keys] : bones.items()) {
      const json& tl = keys;  // a lambda may not capture a structured binding in clang 14
      BoneTimeline timeline;
      timeline.bone = d.FindBone(boneName);
      if (timeline.bone < 0) throw DataError{"animation \"" + anim.name + "\": unknown bone " + boneName};
      const auto read = [&](const char* kind, float scale, float fallback, std::vector<BoneKey>& out) {
        for (const auto& k : tl.value(kind, json::array())) {
          const bool rotate = kind == std::string_view("rotate");
          out.push_back({KeyTime(k, anim), rotate ? k.value("angle", 0.0f) : k.value("x", fallback) * scale,
                         rotate ? 0.0f : k.value("y", fallback) * scale});
        }
        std::stable_sort(out.begin(), out.end(), [](const BoneKey& x, const BoneKey& y) { return x.time < y.time; });
      };
      read("translate", d.scale, 0.0f, timeline.translate);
      read("rotate", 1.0f, 0.0f, timeline.rotate);
      read("scale", 1.0f, 1.0f, timeline.scale);
      anim.bones.push_back(std::move(timeline));
    }
  }

  // The atlas is read only for attachments that take their size from it.
  const AtlasRegion* AtlasRegionOf(const std::string& name) {
    if (m_atlasNamed && !m_atlas) m_atlas = Atlas::Load(d.atlas);
    return m_atlas ? m_atlas->FindRegion(name) : nullptr;
  }

  const std::string& m_path;
  SkeletonData& d;
  bool m_atlasNamed = false;
  std::shared_ptr<const Atlas> m_atlas;
};

TextResourceCache<SkeletonData>& Cache() {
  static TextResourceCache<SkeletonData> cache("skeleton", &SkeletonData::Parse);
  return cache;
}

}  // namespace

std::shared_ptr<const SkeletonData> SkeletonData::Parse(const std::string& text, const std::string& path,
                                                        std::string* error) {
  const json root = json::parse(text, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    *error = "not a JSON object";
    return nullptr;
  }
  auto data = std::make_shared<SkeletonData>();
  try {
    Reader(path, *data).Read(root);
  } catch (const DataError& e) {
    *error = e.what;
    return nullptr;
  } catch (const json::exception& e) {
    *error = e.what();
    return nullptr;
  }
  return data;
}

std::shared_ptr<const SkeletonData> SkeletonData::Load(std::string_view path) { return Cache().Load(path); }
void SkeletonData::ClearCache() { Cache().Clear(); }

}  // namespace engine
