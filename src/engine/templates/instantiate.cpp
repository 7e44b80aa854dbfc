#include "engine/templates/instantiate.h"

#include "engine/core/log.h"
#include "engine/templates/template_cache.h"

namespace engine::templates {

namespace {

class BuildResolver : public Resolver {
 public:
  explicit BuildResolver(GameObject* root) : m_root(root) {}
  bool Object(std::string_view path, GameObject** out, std::string& err) override {
    GameObject* g = Find(path);
    if (!g) return (err = "no object '" + std::string(path) + "'"), false;
    if (out) *out = g;
    return true;
  }
  bool ComponentAt(std::string_view path, const std::function<bool(const Component*)>& isType, std::string_view wanted,
                   Component** out, std::string& err) override {
    GameObject* g = Find(path);
    if (g)
      for (const auto& c : g->components())
        if (isType(c.get())) {
          if (out) *out = c.get();
          return true;
        }
    err = "no " + std::string(wanted) + " on '" + std::string(path) + "'";
    return false;
  }

 private:
  GameObject* Find(std::string_view path) const { return path.empty() ? m_root : m_root->FindChild(path); }
  GameObject* m_root;
};

void BuildNode(const NodeDesc& desc, GameObject* obj) {
  obj->SetTag(desc.tag);
  obj->SetLayer(desc.layer);
  obj->SetLocalPosition(desc.position);
  obj->SetLocalEulerAngles(desc.rotation);
  obj->SetLocalScale(desc.scale);
  for (const auto& c : desc.components) {
    auto comp = c.type->create();
    comp->SetEnabled(c.enabled);
    obj->AddComponentShared(std::move(comp));
  }
  for (const auto& ch : desc.children) {
    GameObject* child = GameObject::Create(ch.name, obj);
    child->SetActive(ch.active);
    BuildNode(ch, child);
  }
}

bool ApplyFields(const NodeDesc& desc, GameObject* obj, Resolver& r, std::string& err) {
  const auto& comps = obj->components();
  for (size_t i = 0; i < desc.components.size() && i < comps.size(); ++i) {
    const ComponentDesc& c = desc.components[i];
    for (const auto& [key, value] : c.fields.items()) {
      const FieldBinding* f = ComponentRegistry::FindField(*c.type, key);
      if (!f || !f->apply(comps[i].get(), value, r, err)) {
        err = c.where + ": " + c.type->name + "." + key + ": " + err;
        return false;
      }
    }
  }
  for (size_t i = 0; i < desc.children.size(); ++i)
    if (!ApplyFields(desc.children[i], obj->GetChild(i), r, err)) return false;
  return true;
}

GameObject* Build(const Template& t, GameObject* parent, const Vec3* position, const Vec3* euler) {
  GameObject* root = GameObject::Create(t.root().name + "(Clone)", parent);
  root->SetActive(false);  // no component wakes before the whole tree stands
  BuildNode(t.root(), root);
  if (position) root->SetPosition(*position);
  if (euler) root->SetEulerAngles(*euler);
  BuildResolver resolver(root);
  std::string err;
  if (!ApplyFields(t.root(), root, resolver, err)) {
    log::Error("template build failed: " + t.source() + ": " + err);
    GameObject::Destroy(root);
    return nullptr;
  }
  root->SetActive(t.root().active);
  return root;
}

}  // namespace

GameObject* Instantiate(const Template& t, GameObject* parent) { return Build(t, parent, nullptr, nullptr); }

GameObject* Instantiate(const Template& t, Vec3 position, Vec3 eulerAngles, GameObject* parent) {
  return Build(t, parent, &position, &eulerAngles);
}

GameObject* Instantiate(std::string_view path, GameObject* parent) {
  auto t = TemplateCache::Load(path);
  return t ? Instantiate(*t, parent) : nullptr;
}

}  // namespace engine::templates
