#include "engine/core/text_input.h"

#include "engine/core/module_slot.h"

namespace engine {

TextInput* TextInput::Current() { return ModuleSlot<TextInput>::Current(); }

TextInput* TextInput::Install() {
  return ModuleSlot<TextInput>::Install("TextInput", [] { return new TextInput(); });
}

TextInput::~TextInput() { ModuleSlot<TextInput>::Remove(this); }

const std::string& TextInput::typed() {
  static const std::string kNothing;
  const TextInput* t = Current();
  return t ? t->m_typed : kNothing;
}

void TextInput::Typed(const std::string& utf8) {
  if (TextInput* t = Install()) t->m_typed += utf8;
}

void TextInput::SetFocus(Component* owner) {
  if (TextInput* t = owner ? Install() : Current()) t->m_focus = owner ? MakeHandle(owner) : Handle<Component>{};
}

Component* TextInput::focus() {
  const TextInput* t = Current();
  return t ? t->m_focus.get() : nullptr;
}

}  // namespace engine
