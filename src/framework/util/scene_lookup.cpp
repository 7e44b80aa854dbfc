#include "framework/util/scene_lookup.h"

#include "engine/core/world.h"

namespace framework {

namespace {
engine::GameObject* FindBelow(engine::GameObject* g, std::string_view name) {
  if (g->destroyRequested()) return nullptr;
  if (g->name() == name) return g;
  for (size_t i = 0; i < g->childCount(); ++i)
    if (engine::GameObject* found = FindBelow(g->GetChild(i), name)) return found;
  return nullptr;
}
}  // namespace

engine::GameObject* FindSceneObject(std::string_view name) {
  engine::World* world = engine::World::Current();
  if (!world) return nullptr;
  for (const auto& root : world->roots())
    if (engine::GameObject* found = FindBelow(root.get(), name)) return found;
  return nullptr;
}

}  // namespace framework
