#pragma once
// TextField: a one-line text input on its object's label. A tap gives it the focus and asks
// the backend for typed text; while it has the focus the typed characters go in, Backspace
// takes the last one out, and Return, a tap elsewhere or its end give the focus up. The
// label shows the value (with a caret while focused) or, while it is empty, the prompt.
//
// What may go in is the field's rule: at most characterLimit characters (0: no limit), only
// those of allowedCharacters (empty: any), lower-case ASCII letters made upper case first
// when upperCase is set. A value set by code passes the same rule.
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/pointer_handler.h"

namespace engine::ui {

class Label;

class TextField : public Component, public PointerHandler {
  QB_COMPONENT(TextField)
 public:
  static constexpr const char* kCaret = "|";

  void Awake() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnClick() override;

  const std::string& value() const { return m_value; }
  void SetValue(std::string_view text);
  const std::string& prompt() const { return m_prompt; }
  void SetPrompt(std::string text);
  bool focused() const;
  void SetFocus(bool on);
  // The field that has the focus, or null.
  static TextField* Focused();

  // The part of text that the rule lets in after the characters already there.
  std::string Accept(std::string_view text) const;
  int characterLimit = 0;
  std::string allowedCharacters;
  bool upperCase = false;

 private:
  Label* label() const;
  void Show();
  std::string m_value;
  std::string m_prompt;
};

}  // namespace engine::ui
