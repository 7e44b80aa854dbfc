#include "engine/ui/text_field.h"

#include "engine/core/input.h"
#include "engine/core/object.h"
#include "engine/core/text_input.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_input.h"

namespace engine::ui {

namespace {

Handle<TextField>& FocusedField() {
  static Handle<TextField> focused;
  return focused;
}

// Length of the UTF-8 sequence that starts with byte b (a stray byte counts as one).
size_t SequenceLength(unsigned char b) {
  if (b >= 0xF0) return 4;
  if (b >= 0xE0) return 3;
  if (b >= 0xC0) return 2;
  return 1;
}

size_t CharacterCount(std::string_view s) {
  size_t n = 0;
  for (size_t i = 0; i < s.size(); i += SequenceLength(static_cast<unsigned char>(s[i]))) ++n;
  return n;
}

}  // namespace

void TextField::Awake() {
  if (!gameObject()->GetComponent<BoxCollider>()) gameObject()->AddComponent<BoxCollider>();
  Show();
}

Label* TextField::label() const { return gameObject()->GetComponent<Label>(); }

std::string TextField::Accept(std::string_view text) const {
  std::string out;
  size_t count = CharacterCount(m_value);
  for (size_t i = 0; i < text.size();) {
    const size_t len = std::min(SequenceLength(static_cast<unsigned char>(text[i])), text.size() - i);
    std::string ch(text.substr(i, len));
    i += len;
    if (len == 1 && static_cast<unsigned char>(ch[0]) < 0x20) continue;  // control characters never go in
    if (upperCase && len == 1 && ch[0] >= 'a' && ch[0] <= 'z') ch[0] = static_cast<char>(ch[0] - 'a' + 'A');
    if (!allowedCharacters.empty() && (len != 1 || allowedCharacters.find(ch[0]) == std::string::npos)) continue;
    if (characterLimit > 0 && count >= static_cast<size_t>(characterLimit)) break;
    out += ch;
    ++count;
  }
  return out;
}

void TextField::SetValue(std::string_view text) {
  m_value.clear();  // the rule counts from an empty field
  m_value = Accept(text);
  Show();
}

void TextField::SetPrompt(std::string text) {
  m_prompt = std::move(text);
  Show();
}

bool TextField::focused() const { return FocusedField().get() == this; }

TextField* TextField::Focused() { return FocusedField().get(); }

void TextField::SetFocus(bool on) {
  if (on == focused()) return;
  if (on) {
    if (TextField* other = Focused()) other->SetFocus(false);
    FocusedField() = MakeHandle(this);
  } else {
    FocusedField() = {};
  }
  TextInput::SetWanted(on);
  Show();
}

void TextField::OnClick() { SetFocus(true); }

void TextField::OnDisable() { SetFocus(false); }

void TextField::OnDestroy() { SetFocus(false); }

void TextField::Update() {
  if (!focused()) return;
  // A press on anything else ends the typing, as the return key does.
  const UIInputModule* ui = UIInputModule::Current();
  if ((Input::GetMouseButtonDown() && ui && ui->pressed() != gameObject()) || Input::GetKeyDown(KeyCode::Return)) {
    SetFocus(false);
    return;
  }
  bool changed = false;
  if (Input::GetKeyDown(KeyCode::Backspace) && !m_value.empty()) {
    size_t start = m_value.size() - 1;
    while (start > 0 && (static_cast<unsigned char>(m_value[start]) & 0xC0) == 0x80) --start;
    m_value.erase(start);
    changed = true;
  }
  if (const std::string& typed = TextInput::typed(); !typed.empty()) {
    const std::string accepted = Accept(typed);
    m_value += accepted;
    changed = changed || !accepted.empty();
  }
  if (changed) Show();
}

void TextField::Show() {
  Label* l = label();
  if (!l) return;
  if (focused())
    l->SetText(m_value + kCaret);
  else
    l->SetText(m_value.empty() ? m_prompt : m_value);
}

}  // namespace engine::ui
