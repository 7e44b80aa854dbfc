#pragma once
// What a button click (or a toggle or slider change) runs: C++ callbacks and, from
// templates, registered methods of components ("onClick": [{"target": "Panel/Popup",
// "component": "TextPopup", "method": "ClosePopup"}]). A binding whose component has
// been destroyed is skipped.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/templates/component_registry.h"

namespace engine::ui {

class ActionList {
 public:
  void Add(std::function<void()> callback);
  // Binds a registered method of target's type (or of a registered base); false when
  // the type has no such method.
  bool Bind(Component* target, std::string_view method);
  void Bind(Component* target, const templates::MethodBinding& method);
  void Clear() { m_actions.clear(); }
  size_t size() const { return m_actions.size(); }
  bool empty() const { return m_actions.empty(); }
  // Runs every action in order, over a copy (an action may change the list).
  void Invoke() const;
  // After a clone: bindings into the original tree point at the clone.
  void RemapReferences(const CloneMap& map);

 private:
  struct Action {
    std::function<void()> callback;
    Handle<Component> target;
    const templates::MethodBinding* method = nullptr;
  };
  std::vector<Action> m_actions;
};

}  // namespace engine::ui

namespace engine::templates {
template <>
struct FieldCodec<ui::ActionList> {
  static bool Read(const Json& v, ui::ActionList& out, Resolver& r, std::string& err);
};
}  // namespace engine::templates
