#pragma once
// The world holds the loaded scene's objects, the registry of components that receive
// per-frame callbacks, the routine scheduler and the end-of-frame destroy queue.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The world of the running engine (null when no engine exists).
  static World* Current();

  GameObject* CreateRoot(std::string name);
  void AdoptRoot(std::shared_ptr<GameObject> obj);
  const std::vector<std::shared_ptr<GameObject>>& roots() const { return m_roots; }
  GameObject* Find(std::string_view nameOrPath) const;

  void RequestDestroy(GameObject* obj);
  void RequestDestroy(Component* comp);
  void MarkPersistent(GameObject* obj);
  // Destroys everything not persistent at once (used by scene loads).
  void DestroyNonPersistent();
  // Destroys everything (engine shutdown).
  void DestroyAll();

  // Lifecycle phases, called by the engine in frame order.
  void RunPendingStarts();
  void RunFixedUpdate();
  void RunUpdate();
  void RunLateUpdate();
  void ResumeRoutines();
  void ResumeEndOfFrameRoutines();
  void ProcessDestroys();
  void BroadcastApplicationPause(bool paused);
  void BroadcastApplicationQuit();

  // Routines.
  RoutineHandle Start(Component* owner, Routine routine, std::string name);
  void Stop(const RoutineHandle& h);
  void StopByName(const Component* owner, std::string_view name);
  void StopAllOf(const Component* owner);
  size_t RoutineCount() const;

  // Called by GameObject and Component.
  void RegisterComponent(const std::shared_ptr<Component>& c);
  void OnObjectActivated(GameObject* obj);    // awake/enable its components
  void OnObjectDeactivated(GameObject* obj);  // disable its components, stop their routines
  void SetComponentEnabled(Component* c, bool on);

 private:
  template <class F>
  void ForEachLive(F&& f);
  void DestroyNow(GameObject* obj);
  void DestroyComponentNow(Component* c);
  void Resume(const std::shared_ptr<RoutineState>& s);
  bool Ready(const std::shared_ptr<RoutineState>& s, bool endOfFrame) const;
  void Compact();

  std::vector<std::shared_ptr<GameObject>> m_roots;
  std::vector<std::weak_ptr<Component>> m_components;
  std::vector<std::shared_ptr<RoutineState>> m_routines;
  std::vector<std::weak_ptr<GameObject>> m_destroyObjects;
  std::vector<std::weak_ptr<Component>> m_destroyComponents;
  size_t m_deadComponents = 0;
  bool m_startsPending = false;  // a component may have become ready to start
  World* m_previous = nullptr;
};

}  // namespace engine
