#include "engine/core/component.h"

#include "engine/core/object.h"
#include "engine/core/world.h"

namespace engine {

Component::Component(const Component& o)
    : std::enable_shared_from_this<Component>(),
      m_overrides(o.m_overrides),
      m_enabled(o.m_enabled),
      m_drawable(o.m_drawable) {}

Component::~Component() {
  // A component dropped without a destroy (its tree let go outside the world) leaves no
  // pointer behind in the world's loops.
  if (m_world) m_world->Unregister(this);
}

void Component::FixedUpdate() { NotOverridden(World::kCallFixedUpdate); }
void Component::Update() { NotOverridden(World::kCallUpdate); }
void Component::LateUpdate() { NotOverridden(World::kCallLateUpdate); }

void Component::NotOverridden(uint8_t callback) {
  m_overrides = static_cast<uint8_t>(m_overrides & ~callback);
  World::Relist(this);
}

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
