// Finding or making the Util component, and what it sets when it is made and wakes.
#include "framework/util/util.h"

#include "engine/core/handle.h"
#include "framework/util/design_screen.h"
#include "framework/util/scene_find.h"

namespace {

engine::Handle<Util>& StoredInstance() {
  static engine::Handle<Util> _instance;
  return _instance;
}

}  // namespace

Util* Util::instance() {
  // One placed in a scene is used as it is (it does not survive that scene).
  return OrvModel::FindOrCreate(StoredInstance(), "Util", true);
}

Util::Util() : FixedRatio(OrvModel::ScreenAspect() / OrvModel::kDesignAspect), m_fResolutionRatio(OrvModel::kDesignAspect) {}

void Util::Awake() { ScreenRect = {-0.5625f, -1.0f, 0.5625f, 1.0f}; }
