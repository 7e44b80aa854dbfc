#include "engine/core/scene.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {

namespace {
SceneManager* Cur() {
  Engine* e = Engine::Current();
  return e ? &e->scenes() : nullptr;
}
}  // namespace

void SceneManager::RegisterScene(const std::string& name, Builder build) {
  if (auto* s = Cur()) s->Register(name, std::move(build));
}
bool SceneManager::HasScene(const std::string& name) { return Cur() && Cur()->Has(name); }
bool SceneManager::LoadScene(const std::string& name) {
  auto* s = Cur();
  return s && s->RequestLoad(name, nullptr, 0);
}
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
  auto op = std::make_shared<AsyncOperation>();
  auto* s = Cur();
  if (!s || !s->RequestLoad(name, op, 1)) return nullptr;
  return op;
}
std::string SceneManager::activeSceneName() { return Cur() ? Cur()->active() : std::string(); }

bool SceneManager::RequestLoad(const std::string& name, std::shared_ptr<AsyncOperation> op, int delayFrames) {
  if (!Has(name)) {
    log::Error("no scene named " + name);
    return false;
  }
  if (m_op && m_op != op) m_op->progress = 0;  // a newer request replaces an older one
  m_pending = name;
  m_delay = delayFrames;
  m_op = std::move(op);
  return true;
}

void SceneManager::EndOfFrame() {
  if (m_pending.empty()) return;
  if (m_delay > 0) {
    --m_delay;
    if (m_op) m_op->progress = 0.9f;
    return;
  }
  const std::string name = std::move(m_pending);
  m_pending.clear();
  auto op = std::move(m_op);
  m_op.reset();
  LoadNow(name);
  if (op) {
    op->progress = 1;
    op->isDone = true;
  }
}

bool SceneManager::LoadNow(const std::string& name) {
  auto it = m_builders.find(name);
  if (it == m_builders.end()) {
    log::Error("no scene named " + name);
    return false;
  }
  if (World* w = World::Current()) w->DestroyNonPersistent();
  m_active = name;
  log::Debug("scene " + name);
  it->second();
  return true;
}

}  // namespace engine
