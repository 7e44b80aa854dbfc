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

void TextInput::SetWanted(bool on) {
  if (TextInput* t = on ? Install() : Current()) t->m_wanted = on;
}

bool TextInput::wanted() {
  const TextInput* t = Current();
  return t && t->m_wanted;
}

}  // namespace engine
