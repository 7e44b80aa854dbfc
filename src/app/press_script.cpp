#include "app/press_script.h"

#include <charconv>

#include "app/touch_by_path.h"
#include "engine/core/log.h"
#include "engine/core/text_input.h"
#include "engine/ui/text_field.h"
#include "engine/ui/ui_test_driver.h"

namespace app {

std::optional<ScriptedPress> ParsePress(std::string_view text, std::string* error) {
  ScriptedPress p;
  std::string_view path = text;
  // A frame is a trailing "@digits"; any other '@' belongs to the path.
  if (const size_t at = text.rfind('@'); at != std::string_view::npos) {
    const std::string_view digits = text.substr(at + 1);
    long frame = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), frame);
    if (!digits.empty() && ec == std::errc() && end == digits.data() + digits.size()) {
      if (frame < 1) {
        if (error) *error = "the frame of '" + std::string(text) + "' must be 1 or later";
        return std::nullopt;
      }
      p.frame = frame;
      path = text.substr(0, at);
    }
  }
  if (path.starts_with(ScriptedPress::kTypePrefix)) {
    if (path.size() == ScriptedPress::kTypePrefix.size()) {
      if (error) *error = "'" + std::string(text) + "' types nothing (type:TEXT or type:TEXT@FRAME)";
      return std::nullopt;
    }
    p.path = std::string(path);
    return p;
  }
  if (path.empty() || path.front() == '/' || path.back() == '/') {
    if (error)
      *error = "'" + std::string(text) + "' names no object (PATH or PATH@FRAME, e.g. UIRoot/Hud/AttackButton@300)";
    return std::nullopt;
  }
  p.path = std::string(path);
  return p;
}

PressScript::PressScript(engine::Engine& engine, std::vector<ScriptedPress> presses)
    : m_engine(engine), m_presses(std::move(presses)) {
  m_engine.AddModule(this);
}

PressScript::~PressScript() { m_engine.RemoveModule(this); }

void PressScript::BeforeFrame() {
  ++m_frame;
  if (m_release) {
    TouchAt(m_engine, *m_release, engine::PointerPhase::Up);
    m_release.reset();
    return;
  }
  if (m_next >= m_presses.size()) return;
  const ScriptedPress& p = m_presses[m_next];
  if (p.typing()) {
    if (m_frame < p.frame || !engine::ui::TextField::Focused()) return;
    engine::TextInput::Typed(std::string(p.typed()));
    engine::log::Info("typed: " + std::string(p.typed()) + " at frame " + std::to_string(m_frame));
    ++m_next;
    return;
  }
  if (m_frame < p.frame || !engine::ui::UiTestDriver::IsActive(p.path) || !InView(p.path) || !PointerFree(m_engine))
    return;
  const std::optional<engine::Vec2> at = ScreenPointOf(p.path);
  if (!at) return;
  TouchAt(m_engine, *at, engine::PointerPhase::Down);
  m_release = at;
  engine::log::Info("press: " + p.path + " at frame " + std::to_string(m_frame));
  ++m_next;
}

std::vector<ScriptedPress> PressScript::Pending() const {
  return {m_presses.begin() + static_cast<std::ptrdiff_t>(m_next), m_presses.end()};
}

std::string PressScript::Describe(const ScriptedPress& p) {
  std::string why;
  if (p.typing()) why = "no text field had the focus";
  else if (!engine::ui::UiTestDriver::Find(p.path)) why = "there is no such object";
  else if (!engine::ui::UiTestDriver::IsActive(p.path)) why = "it is not active";
  else if (!ScreenPointOf(p.path)) why = "it has no touch area";
  else if (!InView(p.path)) why = "it is out of view";
  else why = "the run stopped first";
  return "--press " + p.path + (p.frame ? "@" + std::to_string(p.frame) : "") + " was not made: " + why;
}

}  // namespace app
