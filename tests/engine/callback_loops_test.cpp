// The world calls each per-frame callback only on the components that override it, in the
// order they were created, however often they leave and rejoin; and a callback that ends
// other components (or the whole scene) never gets a dead one called.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine_fixture.h"

namespace {

using engine::GameObject;
using qbtest::EngineTest;

std::vector<std::string>* g_calls = nullptr;

// Notes its Update (and, when asked, runs an action in it).
class Caller : public engine::Component {
 public:
  explicit Caller(std::string n) : name(std::move(n)) {}
  void Update() override {
    if (g_calls) g_calls->push_back(name);
    if (action) action();
  }
  std::string name;
  std::function<void()> action;
};

// Overrides LateUpdate only: the base Update and FixedUpdate it never overrides must not
// take it out of the loop it is in.
class LateOnly : public engine::Component {
 public:
  void LateUpdate() override { ++lateCalls; }
  int lateCalls = 0;
};

class CallbackLoopsTest : public EngineTest {
 public:
  void SetUp() override {
    EngineTest::SetUp();
    backend->SetFramePeriod(0.02);
    g_calls = &calls;
    for (const char* n : {"a", "b", "c", "d"}) callers.push_back(GameObject::Create(n)->AddComponent<Caller>(n));
    Frames(1);  // started
    calls.clear();
  }
  void TearDown() override {
    EngineTest::TearDown();
    g_calls = nullptr;
  }
  Caller* Named(const std::string& n) const {
    for (Caller* c : callers)
      if (c->name == n) return c;
    return nullptr;
  }
  std::vector<std::string> calls;
  std::vector<Caller*> callers;
};

TEST_F(CallbackLoopsTest, LeavingAndRejoiningKeepsTheCreationOrder) {
  struct Case {
    const char* title;
    std::function<void(CallbackLoopsTest&)> change;  // before the frame
    std::vector<std::string> expected;               // that frame's Updates
  };
  const std::vector<Case> cases = {
      {"disabled and enabled again in reverse order",
       [](CallbackLoopsTest& t) {
         t.Named("b")->SetEnabled(false);
         t.Named("c")->SetEnabled(false);
         t.Named("c")->SetEnabled(true);
         t.Named("b")->SetEnabled(true);
       },
       {"a", "b", "c", "d"}},
      {"object deactivated and activated again",
       [](CallbackLoopsTest& t) {
         t.Named("a")->gameObject()->SetActive(false);
         t.Frames(1);
         t.calls.clear();
         t.Named("a")->gameObject()->SetActive(true);
       },
       {"a", "b", "c", "d"}},
      {"one ahead disabled during the pass is skipped",
       [](CallbackLoopsTest& t) { t.Named("a")->action = [&t] { t.Named("c")->SetEnabled(false); }; },
       {"a", "b", "d"}},
      {"one ahead enabled during the pass is called in it",
       [](CallbackLoopsTest& t) {
         t.Named("c")->SetEnabled(false);
         t.Named("b")->action = [&t] { t.Named("c")->SetEnabled(true); };
       },
       {"a", "b", "c", "d"}},
      {"one behind enabled during the pass waits for the next",
       [](CallbackLoopsTest& t) {
         t.Named("a")->SetEnabled(false);
         t.Named("c")->action = [&t] { t.Named("a")->SetEnabled(true); };
       },
       {"b", "c", "d"}},
      {"one disabling itself and rejoining in the same pass is not called twice",
       [](CallbackLoopsTest& t) {
         Caller* b = t.Named("b");
         b->action = [b] {
           b->SetEnabled(false);
           b->SetEnabled(true);
         };
       },
       {"a", "b", "c", "d"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    TearDown();
    callers.clear();
    SetUp();
    c.change(*this);
    Frames(1);
    EXPECT_EQ(calls, c.expected);
    for (Caller* k : callers) {
      k->action = nullptr;
      k->SetEnabled(true);
    }
    calls.clear();
    Frames(1);  // and once all are back, the next frame has them all, in order
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "c", "d"}));
  }
}

TEST_F(CallbackLoopsTest, ACallbackNotOverriddenLeavesOnlyItsOwnLoop) {
  auto* late = GameObject::Create("late")->AddComponent<LateOnly>();
  Frames(3);
  late->SetEnabled(false);
  Frames(1);
  late->SetEnabled(true);
  Frames(2);
  EXPECT_EQ(late->lateCalls, 5);
}

TEST_F(CallbackLoopsTest, ADestroyDuringThePassLetsTheRestRunThatFrameOnly) {
  Named("a")->action = [this] { GameObject::Destroy(Named("c")->gameObject()); };
  Frames(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "c", "d"}));  // deferred to the frame's end
  Named("a")->action = nullptr;
  calls.clear();
  Frames(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "d"}));
}

// An unload from inside a callback ends the caller too; it returns into a live object and
// nothing after it is called.
TEST_F(CallbackLoopsTest, UnloadingEverythingFromACallbackCallsNoneOfTheDead) {
  Caller* b = Named("b");
  b->action = [b] {
    engine::World::Current()->DestroyNonPersistent();
    b->name += " returned";  // still alive until the pass ends
  };
  Frames(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
  calls.clear();
  Frames(1);
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(eng->world().roots().empty());
}

TEST_F(CallbackLoopsTest, AComponentKeptPastItsWorldDiesWithoutIt) {
  std::shared_ptr<engine::Component> kept = Named("a")->gameObject()->components().front();
  eng.reset();
  kept.reset();  // must not reach into the world that is gone
  SUCCEED();
}

// A routine step that unloads the scene ends its own component; the pass goes on safely.
TEST_F(CallbackLoopsTest, ARoutineUnloadingTheSceneEndsItselfSafely) {
  struct Unloader : engine::Component {
    engine::Routine Run() {
      co_await engine::NextFrame();
      engine::World::Current()->DestroyNonPersistent();
      ++steps;
      co_await engine::NextFrame();
      ++steps;
    }
    int steps = 0;
  };
  auto* first = GameObject::Create("u1")->AddComponent<Unloader>();
  auto* second = GameObject::Create("u2")->AddComponent<Unloader>();
  first->StartCoroutine(first->Run());
  second->StartCoroutine(second->Run());
  Frames(3);
  EXPECT_EQ(eng->world().RoutineCount(), 0u);
  EXPECT_TRUE(eng->world().roots().empty());
}

// A module that removes another during a phase: the removed one is not called again.
TEST_F(EngineTest, AModuleRemovedDuringAPhaseIsNotCalled) {
  struct Counting : engine::EngineModule {
    void BeforeUpdate() override {
      ++calls;
      if (removes) engine::Engine::Current()->RemoveModule(removes);
    }
    engine::EngineModule* removes = nullptr;
    int calls = 0;
  };
  Counting first, second;
  first.removes = &second;
  eng->AddModule(&first);
  eng->AddModule(&second);
  Frames(2);
  EXPECT_EQ(first.calls, 2);
  EXPECT_EQ(second.calls, 0);
  eng->RemoveModule(&first);
}

}  // namespace
