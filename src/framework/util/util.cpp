// Finding or making the Util component, and what it sets when it is made and wakes.
#include "framework/util/util.h"

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "framework/util/design_screen.h"
#include "framework/util/scene_find.h"

namespace {

engine::Handle<Util>& StoredInstance() {
  static engine::Handle<Util> _instance;
  return _instance;
}

}  // namespace

Util* Util::instance() {
  engine::Handle<Util>& stored = StoredInstance();
  if (Util* u = stored.get()) return u;
  // One placed in a scene is used as it is (it does not survive that scene).
  if (Util* found = OrvModel::FindInLoadedScenes<Util>()) {
    stored = engine::MakeHandle(found);
    return found;
  }
  if (!engine::World::Current()) return nullptr;
  engine::GameObject* obj = engine::GameObject::Create("Util");
  engine::GameObject::DontDestroyOnLoad(obj);
  Util* created = obj->AddComponent<Util>();
  stored = engine::MakeHandle(created);
  return created;
}

Util::Util() : FixedRatio(OrvModel::ScreenAspect() / OrvModel::kDesignAspect), m_fResolutionRatio(OrvModel::kDesignAspect) {}

void Util::Awake() { ScreenRect = {-0.5625f, -1.0f, 0.5625f, 1.0f}; }
