#include "engine/core/component.h"

#include "engine/core/object.h"
#include "engine/core/world.h"

namespace engine {

Component::Component(const Component& o) : std::enable_shared_from_this<Component>(), m_enabled(o.m_enabled) {}

Component::~Component() = default;

void Component::SetEnabled(bool on) {
  if (World* w = World::Current(); w && m_owner) w->SetComponentEnabled(this, on);
  else m_enabled = on;
}

bool Component::isActiveAndEnabled() const {
  return m_enabled && !m_destroyed && m_owner && m_owner->activeInHierarchy();
}

RoutineHandle Component::StartCoroutine(Routine routine, std::string name) {
  World* w = World::Current();
  if (!w) return {};
  return w->Start(this, std::move(routine), std::move(name));
}

void Component::StopCoroutine(const RoutineHandle& handle) {
  if (World* w = World::Current()) w->Stop(handle);
}

void Component::StopCoroutine(std::string_view name) {
  if (World* w = World::Current()) w->StopByName(this, name);
}

void Component::StopAllCoroutines() {
  if (World* w = World::Current()) w->StopAllOf(this);
}

}  // namespace engine
