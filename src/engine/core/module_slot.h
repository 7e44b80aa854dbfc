#pragma once
// One engine module of a kind per engine (the renderer, the interface input), owned by a
// persistent holder object so that it goes with the engine's world.
#include <map>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"

namespace engine {

template <class M>
class ModuleSlot {
 public:
  static M* Current() {
    auto it = Map().find(Engine::Current());
    return it == Map().end() ? nullptr : it->second;
  }
  // Installs the module that make() returns on the running engine, once; null without one.
  template <class Make>
  static M* Install(const char* holderName, Make make) {
    Engine* e = Engine::Current();
    if (!e) return nullptr;
    if (M* m = Current()) return m;
    GameObject* holder = GameObject::Create(holderName);
    GameObject::DontDestroyOnLoad(holder);
    auto* owner = holder->AddComponent<Owner>();
    owner->module.reset(make());
    e->AddModule(owner->module.get());
    Map()[e] = owner->module.get();
    return owner->module.get();
  }
  // Called by the module's destructor.
  static void Forget(M* m) {
    for (auto it = Map().begin(); it != Map().end();)
      if (it->second == m) {
        if (Engine::Current() == it->first) Engine::Current()->RemoveModule(m);
        it = Map().erase(it);
      } else {
        ++it;
      }
  }

 private:
  class Owner : public Component {
   public:
    std::unique_ptr<M> module;
  };
  static std::map<const Engine*, M*>& Map() {
    static std::map<const Engine*, M*> m;
    return m;
  }
};

}  // namespace engine
