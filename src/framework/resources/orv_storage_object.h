#pragma once
// A ring pool: a fixed number of hidden copies of one template made in advance and handed
// out in turn, so frequent effects create no objects while the battle runs. The pool does
// not track whether an entry is still in use; the caller takes the next one.
//
// Entries are weak handles: the copies are children of the given parent and go with it,
// after which the pool hands out nulls.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/templates/instantiate.h"
#include "engine/templates/template_cache.h"

template <class T>
class OrvStorageObject {
 public:
  // Makes Count hidden copies of the template at Path under Trans (world position
  // (0, 0, 10), no rotation, local scale 1), keeping each copy's component T. A template
  // that cannot be loaded leaves the entries empty.
  void Initialize(std::string_view Path, engine::GameObject* Trans, int32_t Count) {
    Initialize(Count);
    const auto tmpl = engine::templates::TemplateCache::Load(Path);
    if (!tmpl) return;
    for (auto& entry : Storage) {
      engine::GameObject* obj = engine::templates::Instantiate(*tmpl, engine::Vec3(0, 0, 10), engine::Vec3(), Trans);
      if (!obj) continue;
      obj->SetLocalScale(engine::Vec3::one());
      obj->SetActive(false);
      entry = engine::MakeHandle(obj->GetComponent<T>());
    }
  }
  // An empty pool of Count entries at position 0.
  void Initialize(int32_t Count) {
    nMaxIndex = Count > 0 ? Count : 0;
    nNowIndex = 0;
    Storage.assign(static_cast<size_t>(nMaxIndex), engine::Handle<T>());
  }

  // The next entry of the ring: the position advances first, so entry 1 comes first after
  // Initialize and entry 0 last in each cycle. Null for an empty pool or a lost entry.
  T* GetStorageObject() {
    if (nMaxIndex <= 0) return nullptr;
    nNowIndex += 1;
    if (nNowIndex >= nMaxIndex) nNowIndex = 0;
    return Storage[static_cast<size_t>(nNowIndex)].get();
  }
  // The entry at index; null outside the pool.
  T* GetStorageObject(int32_t index) const {
    if (index < 0 || index >= nMaxIndex) return nullptr;
    return Storage[static_cast<size_t>(index)].get();
  }
  int32_t size() const { return nMaxIndex; }

 private:
  int32_t nNowIndex = 0;
  int32_t nMaxIndex = 0;
  std::vector<engine::Handle<T>> Storage;
};
