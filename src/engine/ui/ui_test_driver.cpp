#include "engine/ui/ui_test_driver.h"

#include "engine/backend/headless/headless_backend.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_input.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_space.h"

namespace engine::ui {

namespace {
Vec2 DesignToScreen(Vec2 d) { return RootToScreen(DesignToRoot(d)); }

ViewRect ToDesign(const Vec2 c[4]) {
  ViewRect r = BoundsOf(c);
  const Vec2 bl = RootToDesign({r.x, r.y});
  return {bl.x, bl.y, r.w, r.h};
}
}  // namespace

UiTestDriver::UiTestDriver(Engine& engine) : m_engine(engine), m_backend(engine.backendAs<HeadlessBackend>()) {
  if (!m_backend) log::Error("the interface test driver needs the headless backend");
}

void UiTestDriver::Down(Vec2 d) {
  if (m_backend) m_backend->QueuePointer({PointerPhase::Down, DesignToScreen(d)});
}
void UiTestDriver::Move(Vec2 d) {
  if (m_backend) m_backend->QueuePointer({PointerPhase::Move, DesignToScreen(d)});
}
void UiTestDriver::Up(Vec2 d) {
  if (m_backend) m_backend->QueuePointer({PointerPhase::Up, DesignToScreen(d)});
}

void UiTestDriver::Frames(int n) {
  for (int i = 0; i < n; ++i) m_engine.RunFrame();
}

bool UiTestDriver::Tap(std::string_view path, int holdFrames, std::string* why) {
  const auto centre = CenterOf(path);
  if (!centre) {
    if (why) *why = "no object '" + std::string(path) + "'";
    return false;
  }
  GameObject* target = Find(path);
  GameObject* top = UIInputModule::HitTest(DesignToRoot(*centre));
  Down(*centre);
  Frames(1 + holdFrames);
  Up(*centre);
  Frames(1);
  if (top != target) {
    if (why) *why = top ? "covered by " + top->Path() : "nothing touchable there";
    return false;
  }
  return true;
}

bool UiTestDriver::Click(std::string_view path, std::string* why) { return Tap(path, 0, why); }

bool UiTestDriver::Hold(std::string_view path, int frames, std::string* why) { return Tap(path, frames, why); }

void UiTestDriver::PressBack() {
  if (m_backend) m_backend->QueueKeyPress(KeyCode::Escape);
  Frames(1);
}

void UiTestDriver::Type(std::string_view utf8) {
  if (m_backend) m_backend->QueueText(std::string(utf8));
  Frames(1);
}

void UiTestDriver::PressKey(KeyCode key) {
  if (m_backend) m_backend->QueueKeyPress(key);
  Frames(1);
}

GameObject* UiTestDriver::Find(std::string_view path) {
  World* w = World::Current();
  if (!w) return nullptr;
  const size_t slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  for (const auto& root : w->roots()) {
    if (root->name() != first || root->destroyRequested()) continue;
    if (slash == std::string_view::npos) return root.get();
    if (GameObject* g = root->FindChild(path.substr(slash + 1))) return g;
  }
  return nullptr;
}

std::optional<Vec2> UiTestDriver::CenterOf(std::string_view path) {
  GameObject* g = Find(path);
  if (!g) return std::nullopt;
  Vec2 c[4];
  bool found = false;
  if (const BoxCollider* col = g->GetComponent<BoxCollider>()) found = col->RootCorners(c);
  if (!found)
    if (const Widget* w = g->GetComponent<Widget>()) found = w->RootCorners(c);
  if (!found) return std::nullopt;
  const ViewRect r = BoundsOf(c);
  return RootToDesign({r.x + r.w / 2, r.y + r.h / 2});
}

std::string UiTestDriver::Text(std::string_view path) {
  GameObject* g = Find(path);
  const Label* l = g ? g->GetComponent<Label>() : nullptr;
  return l ? l->text() : std::string();
}

std::string UiTestDriver::SpriteName(std::string_view path) {
  GameObject* g = Find(path);
  const Sprite* s = g ? g->GetComponent<Sprite>() : nullptr;
  return s ? s->spriteName() : std::string();
}

bool UiTestDriver::IsActive(std::string_view path) {
  GameObject* g = Find(path);
  return g && g->activeInHierarchy();
}

std::optional<Color> UiTestDriver::ColorOf(std::string_view path) {
  GameObject* g = Find(path);
  const Widget* w = g ? g->GetComponent<Widget>() : nullptr;
  if (!w) return std::nullopt;
  return w->color();
}

std::optional<ViewRect> UiTestDriver::RectOf(std::string_view path) {
  GameObject* g = Find(path);
  const Widget* w = g ? g->GetComponent<Widget>() : nullptr;
  Vec2 c[4];
  if (!w || !w->RootCorners(c)) return std::nullopt;
  return ToDesign(c);
}

}  // namespace engine::ui
