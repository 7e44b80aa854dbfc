#pragma once
// One engine module of a kind per running engine, installed on first use. A persistent
// holder object owns the module, so it dies with its engine's world (and leaves the loop).
#include <map>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"

namespace engine {

template <class T>
class ModuleSlot {
 public:
  // The module of the running engine, or null.
  static T* Current() {
    auto it = Map().find(Engine::Current());
    return it == Map().end() ? nullptr : it->second;
  }

  // The module of the running engine, made by make() on an object named holderName when
  // there is none yet; null without an engine.
  template <class Make>
  static T* Install(const char* holderName, Make make) {
    Engine* e = Engine::Current();
    if (!e) return nullptr;
    if (T* m = Current()) return m;
    auto* holder = GameObject::Create(holderName);
    GameObject::DontDestroyOnLoad(holder);
    auto* owner = holder->AddComponent<Owner>();
    Adopt(owner->module, make());
    T* m = owner->module.get();
    e->AddModule(m);
    Map()[e] = m;
    return m;
  }

  // Called by the module's destructor.
  static void Remove(T* m) {
    for (auto it = Map().begin(); it != Map().end();)
      if (it->second == m) {
        if (Engine::Current() == it->first) Engine::Current()->RemoveModule(m);
        it = Map().erase(it);
      } else {
        ++it;
      }
  }

 private:
  // make() may hand over a unique_ptr or a new raw pointer.
  static void Adopt(std::unique_ptr<T>& slot, std::unique_ptr<T> made) { slot = std::move(made); }
  static void Adopt(std::unique_ptr<T>& slot, T* made) { slot.reset(made); }
  struct Owner : Component {
    std::unique_ptr<T> module;
  };
  static std::map<const Engine*, T*>& Map() {
    static std::map<const Engine*, T*> m;
    return m;
  }
};

}  // namespace engine
