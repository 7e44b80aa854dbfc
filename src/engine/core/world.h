#pragma once
// The world holds the loaded scene's objects, the registry of components that receive
// per-frame callbacks, the routine scheduler and the end-of-frame destroy queue.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/component_list.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {

class World {
 public:
  // The per-frame callbacks, each with a loop of the components that override it.
  static constexpr uint8_t kCallFixedUpdate = 1, kCallUpdate = 2, kCallLateUpdate = 4;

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
  // Puts c into, or takes it out of, the callback loops it now belongs to: a started,
  // active and enabled component that is not destroyed, in those whose callback it overrides.
  static void Relist(Component* c);
  // A component dying without a destroy: out of every list, its routines stopped.
  void Unregister(Component* c);
  void OnObjectActivated(GameObject* obj);    // awake/enable its components
  void OnObjectDeactivated(GameObject* obj);  // disable its components, stop their routines
  void SetComponentEnabled(Component* c, bool on);

 private:
  // Runs f over a callback's loop; components registered meanwhile wait for the next pass.
  template <class F>
  void RunLoop(ComponentList& list, F&& f);
  template <class F>
  void ForEachLive(F&& f);
  void DestroyNow(GameObject* obj);
  void DestroyComponentNow(Component* c);
  static void Forget(Component* c);
  void Resume(RoutineState& s);
  void Stop(RoutineState& s);
  static void Finish(RoutineState& s);
  bool Ready(const RoutineState& s, bool endOfFrame) const;
  template <class F>
  void ForEachRoutine(F&& f);
  void Compact();
  // Frees what the destroys let go once no loop can still be inside it.
  void Bury(std::shared_ptr<GameObject> obj);
  void Bury(std::shared_ptr<Component> comp);
  void EmptyGraveyard();

  std::vector<std::shared_ptr<GameObject>> m_roots;
  ComponentList m_components;  // every registered live component
  ComponentList m_unstarted;   // awaiting Start
  ComponentList m_fixedUpdate, m_update, m_lateUpdate;
  uint64_t m_nextSeq = 1;
  std::vector<std::shared_ptr<RoutineState>> m_routines;
  std::vector<std::weak_ptr<GameObject>> m_destroyObjects;
  std::vector<std::weak_ptr<Component>> m_destroyComponents;
  std::vector<std::shared_ptr<GameObject>> m_buriedObjects;
  std::vector<std::shared_ptr<Component>> m_buriedComponents;
  int m_looping = 0;             // loops (callbacks, routines) running now
  bool m_startsPending = false;  // a component may have become ready to start
  World* m_previous = nullptr;
};

}  // namespace engine
