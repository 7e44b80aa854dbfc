#pragma once
// Typed text of the running engine, apart from the key and pointer input: the backend hands
// over what the keyboard typed (UTF-8, after the keyboard's layout) as it polls its events,
// a focused text field takes it in its Update, and it is gone after the frame's LateUpdate.
// Whether a field wants text is kept here too; a window backend starts or stops the
// platform's text input (and an on-screen keyboard) to match.
#include <string>

#include "engine/core/engine.h"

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
  // A text field took the focus (true) or gave it up.
  static void SetWanted(bool on);
  static bool wanted();

  void AfterLateUpdate() override { m_typed.clear(); }

 private:
  TextInput() = default;
  std::string m_typed;
  bool m_wanted = false;
};

}  // namespace engine
