#include "engine/ui/action_list.h"

#include "engine/templates/remap.h"

namespace engine::ui {

void ActionList::Add(std::function<void()> callback) {
  if (callback) m_actions.push_back({std::move(callback), {}, nullptr});
}

bool ActionList::Bind(Component* target, std::string_view method) {
  if (!target) return false;
  const templates::TypeInfo* type = templates::ComponentRegistry::Find(std::type_index(typeid(*target)));
  const templates::MethodBinding* m = type ? templates::ComponentRegistry::FindMethod(*type, method) : nullptr;
  if (!m) return false;
  Bind(target, *m);
  return true;
}

void ActionList::Bind(Component* target, const templates::MethodBinding& method) {
  if (target) m_actions.push_back({nullptr, Handle<Component>(target), &method});
}

void ActionList::Invoke() const {
  const auto actions = m_actions;
  for (const auto& a : actions) {
    if (a.callback) a.callback();
    else if (Component* c = a.target.get(); c && a.method) a.method->call(*c);
  }
}

void ActionList::RemapReferences(const CloneMap& map) {
  for (auto& a : m_actions)
    if (a.method) templates::Remap(a.target, map);
}

}  // namespace engine::ui

namespace engine::templates {

bool FieldCodec<ui::ActionList>::Read(const Json& v, ui::ActionList& out, Resolver& r, std::string& err) {
  if (!v.is_array()) return (err = "expected a list of bindings, got " + DescribeJson(v)), false;
  ui::ActionList list;
  for (size_t i = 0; i < v.size(); ++i) {
    const Json& b = v[i];
    const std::string at = "[" + std::to_string(i) + "]: ";
    if (!b.is_object()) return (err = at + "a binding must be an object"), false;
    for (const auto& [key, value] : b.items())
      if (key != "target" && key != "component" && key != "method")
        return (err = at + "unknown key '" + key + "'"), false;
    auto str = [&](const char* key) -> std::string {
      auto it = b.find(key);
      return it != b.end() && it->is_string() ? it->get<std::string>() : std::string("\x01");
    };
    const std::string target = str("target"), component = str("component"), method = str("method");
    if (target == "\x01" || component == "\x01" || method == "\x01")
      return (err = at + "a binding needs text 'target', 'component' and 'method'"), false;
    const TypeInfo* type = ComponentRegistry::Find(component);
    if (!type) return (err = at + "unknown component '" + component + "'"), false;
    const MethodBinding* m = ComponentRegistry::FindMethod(*type, method);
    if (!m) return (err = at + "component '" + component + "' has no method '" + method + "'"), false;
    Component* c = nullptr;
    const auto isType = [type](const Component* x) { return ComponentRegistry::IsA(*x, *type); };
    if (!r.ComponentAt(target, isType, component, &c, err)) return (err = at + err), false;
    list.Bind(c, *m);
  }
  out = std::move(list);
  return true;
}

}  // namespace engine::templates
