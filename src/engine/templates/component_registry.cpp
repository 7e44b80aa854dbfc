#include "engine/templates/component_registry.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/core/log.h"
#include "engine/particles/particle_registration.h"
#include "engine/physics/physics_registration.h"
#include "engine/skeleton/skeleton_registration.h"
#include "engine/ui/toolkit_registration.h"

namespace engine::templates {

namespace {
struct Registry {
  std::vector<std::unique_ptr<TypeInfo>> types;
  std::map<std::string, TypeInfo*, std::less<>> byName;
  std::map<std::type_index, TypeInfo*> byType;
  std::map<const TypeInfo*, std::shared_ptr<Component>> prototypes;
};

Registry& Reg() {
  static Registry r;
  return r;
}

// The toolkit's own widgets, the physics components and the skeleton are registered on
// first use rather than by static registrars, so a template can name them even when no code
// refers to their classes.
void EnsureToolkit() {
  static const bool done = (ui::RegisterToolkitComponents(), RegisterPhysicsComponents(), RegisterSkeletonComponents(),
                            RegisterParticleComponents(), true);
  (void)done;
}

template <class Map>
const typename Map::mapped_type* FindUp(const TypeInfo& type, Map TypeInfo::*member, std::string_view key,
                                        int depth = 0) {
  const Map& m = type.*member;
  if (auto it = m.find(key); it != m.end()) return &it->second;
  if (depth > 32) return nullptr;  // a base cycle cannot come from Inherit, but stay bounded
  for (const auto& b : type.bases)
    if (const TypeInfo* base = ComponentRegistry::Find(b))
      if (auto* found = FindUp(*base, member, key, depth + 1)) return found;
  return nullptr;
}
}  // namespace

std::string_view ComponentRegistry::StripNamespace(std::string_view name) {
  const size_t colon = name.rfind("::");
  return colon == std::string_view::npos ? name : name.substr(colon + 2);
}

bool ComponentRegistry::Add(TypeInfo info) {
  Registry& r = Reg();
  if (r.byType.count(info.type)) return true;
  if (auto it = r.byName.find(info.name); it != r.byName.end()) {
    log::Error("component type name '" + info.name + "' is registered twice; the second is ignored");
    return false;
  }
  auto owned = std::make_unique<TypeInfo>(std::move(info));
  TypeInfo* raw = owned.get();
  r.types.push_back(std::move(owned));
  r.byName[raw->name] = raw;
  r.byType.emplace(raw->type, raw);
  return true;
}

const TypeInfo* ComponentRegistry::Find(std::string_view name) {
  EnsureToolkit();
  auto& m = Reg().byName;
  auto it = m.find(name);
  return it == m.end() ? nullptr : it->second;
}

const TypeInfo* ComponentRegistry::Find(std::type_index type) {
  EnsureToolkit();
  auto& m = Reg().byType;
  auto it = m.find(type);
  return it == m.end() ? nullptr : it->second;
}

const FieldBinding* ComponentRegistry::FindField(const TypeInfo& type, std::string_view field) {
  return FindUp(type, &TypeInfo::fields, field);
}

const MethodBinding* ComponentRegistry::FindMethod(const TypeInfo& type, std::string_view method) {
  return FindUp(type, &TypeInfo::methods, method);
}

std::string ComponentRegistry::NameOf(const std::type_info& type) {
  if (const TypeInfo* t = Find(std::type_index(type))) return t->name;
  int status = 0;
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string out = status == 0 && demangled ? demangled : type.name();
  std::free(demangled);
  return std::string(StripNamespace(out));
}

std::string TypeLabel(const std::type_info& type) { return ComponentRegistry::NameOf(type); }

bool ComponentRegistry::IsA(const Component& c, const TypeInfo& type) {
  std::vector<const TypeInfo*> todo;
  if (const TypeInfo* t = Find(std::type_index(typeid(c)))) todo.push_back(t);
  for (size_t i = 0; i < todo.size() && i < 64; ++i) {
    if (todo[i] == &type) return true;
    for (const auto& b : todo[i]->bases)
      if (const TypeInfo* bt = Find(b)) todo.push_back(bt);
  }
  return false;
}

const Component* ComponentRegistry::Prototype(const TypeInfo& type) {
  if (!type.create) return nullptr;
  auto& p = Reg().prototypes[&type];
  if (!p) p = type.create();
  return p.get();
}

}  // namespace engine::templates
