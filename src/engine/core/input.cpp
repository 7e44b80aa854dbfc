#include "engine/core/input.h"

#include "engine/core/engine.h"

namespace engine {

namespace {
const Input* Cur() {
  Engine* e = Engine::Current();
  return e ? &e->input() : nullptr;
}
const std::vector<PointerEvent> kNoEvents;
}  // namespace

bool Input::GetKeyDown(KeyCode k) { return Cur() && Cur()->keyDown(k); }
bool Input::GetKey(KeyCode k) { return Cur() && Cur()->key(k); }
bool Input::GetKeyUp(KeyCode k) { return Cur() && Cur()->keyUp(k); }
bool Input::GetMouseButtonDown(int b) { return b == 0 && Cur() && Cur()->pointerDownThisFrame(); }
bool Input::GetMouseButton(int b) { return b == 0 && Cur() && Cur()->pointerHeld(); }
bool Input::GetMouseButtonUp(int b) { return b == 0 && Cur() && Cur()->pointerUpThisFrame(); }
Vec2 Input::mousePosition() { return Cur() ? Cur()->pointer() : Vec2{}; }
const std::vector<PointerEvent>& Input::pointerEvents() { return Cur() ? Cur()->events() : kNoEvents; }
bool Input::quitRequested() { return Cur() && Cur()->quit(); }

void Input::BeginFrame() {
  m_down.clear();
  m_up.clear();
  m_events.clear();
  m_pointerDown = m_pointerUp = false;
}

void Input::KeyDown(KeyCode k) {
  if (!m_held.count(k)) m_down.insert(k);
  m_held.insert(k);
}

void Input::KeyUp(KeyCode k) {
  if (m_held.erase(k)) m_up.insert(k);
}

void Input::Pointer(PointerEvent e) {
  m_events.push_back(e);
  m_pointerPos = e.screen;
  if (e.phase == PointerPhase::Down) {
    m_pointerDown = true;
    m_pointerHeld = true;
  } else if (e.phase == PointerPhase::Up) {
    m_pointerUp = true;
    m_pointerHeld = false;
  }
}

}  // namespace engine
