#include "engine/skeleton/skeleton_data.h"

#include <algorithm>

namespace engine {

namespace {
template <class T>
int IndexByName(const std::vector<T>& items, std::string_view name) {
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i].name == name) return static_cast<int>(i);
  return -1;
}
}  // namespace

std::shared_ptr<const Attachment> Skin::FindShared(int slot, std::string_view attachmentName) const {
  if (slot < 0 || static_cast<size_t>(slot) >= slots.size()) return nullptr;
  const auto& map = slots[static_cast<size_t>(slot)];
  const auto it = map.find(std::string(attachmentName));
  return it == map.end() ? nullptr : it->second;
}

const Attachment* Skin::Find(int slot, std::string_view attachmentName) const {
  return FindShared(slot, attachmentName).get();
}

int SkeletonData::FindBone(std::string_view name) const { return IndexByName(bones, name); }
int SkeletonData::FindSlot(std::string_view name) const { return IndexByName(slots, name); }

const Skin* SkeletonData::FindSkin(std::string_view name) const {
  const int i = IndexByName(skins, name);
  return i < 0 ? nullptr : &skins[static_cast<size_t>(i)];
}

const Animation* SkeletonData::FindAnimation(std::string_view name) const {
  const int i = IndexByName(animations, name);
  return i < 0 ? nullptr : &animations[static_cast<size_t>(i)];
}

}  // namespace engine
