#include "engine/ui/toggle.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/templates/remap.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/widget.h"

namespace engine::ui {

namespace {
Toggle* g_current = nullptr;

std::vector<Toggle*> GroupMembers(int group) {
  std::vector<Toggle*> out;
  World* w = World::Current();
  if (!w || group == 0) return out;
  for (const auto& root : w->roots())
    for (Toggle* t : root->GetComponentsInChildren<Toggle>(true))
      if (t->group() == group) out.push_back(t);
  return out;
}
}  // namespace

Toggle* Toggle::current() { return g_current; }

Toggle* Toggle::GetActiveToggle(int group) {
  for (Toggle* t : GroupMembers(group))
    if (t->value() && t->gameObject()->activeInHierarchy()) return t;
  return nullptr;
}

void Toggle::Awake() {
  EnsureCollider(gameObject());
  ShowState();
}

void Toggle::SetActiveSprite(Widget* w) {
  m_activeSprite = Handle<Widget>(w);
  ShowState();
}

void Toggle::ShowState() {
  if (Widget* w = m_activeSprite.get()) w->SetAlpha(m_value ? 1.0f : 0.0f);
}

void Toggle::Set(bool on, bool notify) {
  if (on == m_value) return;
  if (on)
    for (Toggle* other : GroupMembers(m_group))
      if (other != this) other->Set(false, notify);
  m_value = on;
  ShowState();
  if (notify) {
    Toggle* previous = g_current;
    g_current = this;
    onChange.Invoke();
    g_current = previous;
  }
}

void Toggle::OnClick() {
  if (!enabled()) return;
  const bool next = !m_value;
  if (m_group == 0 || next || m_optionCanBeNone) Set(next);
}

void Toggle::RemapReferences(const CloneMap& map) {
  templates::Remap(m_activeSprite, map);
  onChange.RemapReferences(map);
}

}  // namespace engine::ui
