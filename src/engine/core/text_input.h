#pragma once
// Typed text of the running engine, apart from the key and pointer input: the backend hands
// over what the keyboard typed (UTF-8, after the keyboard's layout) as it polls its events,
// a focused text field takes it in its Update, and it is gone after the frame's LateUpdate.
// Which component has the focus is kept here too, one per engine; while one has it a window
// backend runs the platform's text input (and an on-screen keyboard).
#include <string>

#include "engine/core/engine.h"
#include "engine/core/handle.h"

namespace engine {

class TextInput : public EngineModule {
 public:
  static TextInput* Install();
  static TextInput* Current();
  ~TextInput() override;

  // What was typed this frame ("" without an engine).
  static const std::string& typed();
  // From the backend's poll (installs the module on first use).
  static void Typed(const std::string& utf8);
  // The component that takes typed text (a text field), or null to give the focus up.
  static void SetFocus(Component* owner);
  static Component* focus();
  // Some component has the focus.
  static bool wanted() { return focus() != nullptr; }

  void AfterLateUpdate() override { m_typed.clear(); }

 private:
  TextInput() = default;
  std::string m_typed;
  Handle<Component> m_focus;
};

}  // namespace engine
