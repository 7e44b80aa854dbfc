#pragma once
// Base of a scene singleton component: Instance finds the scene's component of type T or
// makes one on a new object named after the type (not kept across scene loads). Once the
// component has been destroyed, or the application has quit, Instance gives null for the
// rest of the engine's run, so nothing is brought back while the game shuts down.
//
// A derived class that overrides OnDestroy or OnApplicationQuit calls the base's.
#include <typeindex>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "framework/util/persistent_singleton.h"

namespace Orv::Patten {

namespace detail {
// Whether a singleton type has been forgotten in the running engine.
bool IsQuitting(std::type_index type);
void MarkQuitting(std::type_index type);
}  // namespace detail

template <class T>
class Singleton : public engine::Component {
 public:
  static T* Instance() {
    if (detail::IsQuitting(typeid(T))) return nullptr;
    return framework::FindOrCreate(Held(), {}, false);
  }
  static bool HasInstance() { return Held().get() != nullptr; }
  static bool IsDestroyed() { return !HasInstance(); }

  void OnDestroy() override { Forget(); }
  void OnApplicationQuit() override { Forget(); }

 private:
  static engine::Handle<T>& Held() {
    static engine::Handle<T> _instance;
    return _instance;
  }
  static void Forget() {
    Held().reset();
    detail::MarkQuitting(typeid(T));
  }
};

}  // namespace Orv::Patten
