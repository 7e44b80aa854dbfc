#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine_fixture.h"

namespace {

using qbtest::EngineTest;

std::vector<std::string>* g_log = nullptr;

class Recorder : public engine::Component {
 public:
  explicit Recorder(std::string n) : name(std::move(n)) {}
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void Update() override {
    Note("Update");
    if (spawnInUpdate) {
      spawnInUpdate = false;
      engine::GameObject::Create("late")->AddComponent<Recorder>("late");
    }
  }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void Note(const char* what) {
    if (g_log) g_log->push_back(name + "." + what);
  }
  std::string name;
  bool spawnInUpdate = false;
};

class LifecycleTest : public EngineTest {
 public:
  void SetUp() override {
    EngineTest::SetUp();
    backend->SetFramePeriod(0.02);  // one fixed step per frame after the first
    log.clear();
    g_log = &log;
  }
  void TearDown() override {
    EngineTest::TearDown();
    g_log = nullptr;
  }
  std::vector<std::string> log;
};

// Frame 1 runs no fixed step (no time has passed yet); each later frame runs one.
TEST_F(LifecycleTest, OrderForActiveInactiveAndCreatedDuringUpdate) {
  struct Case {
    const char* title;
    std::function<void(LifecycleTest&)> setup;
    int frames;
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases = {
      {"created active",
       [](LifecycleTest&) { engine::GameObject::Create("a")->AddComponent<Recorder>("a"); },
       1,
       {"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}},
      {"created inactive, activated before frame 2",
       [](LifecycleTest& t) {
         auto* g = engine::GameObject::Create("b");
         g->SetActive(false);
         g->AddComponent<Recorder>("b");
         t.Frames(1);
         t.log.push_back("activate");
         g->SetActive(true);
       },
       1,
       {"activate", "b.Awake", "b.OnEnable", "b.Start", "b.FixedUpdate", "b.Update", "b.LateUpdate"}},
      {"created during another's Update",
       [](LifecycleTest& t) {
         engine::GameObject::Create("p")->AddComponent<Recorder>("p")->spawnInUpdate = true;
         t.Frames(1);
         t.log.clear();
       },
       1,
       {"late.Start", "p.FixedUpdate", "late.FixedUpdate", "p.Update", "late.Update", "p.LateUpdate",
        "late.LateUpdate"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    TearDown();
    SetUp();
    c.setup(*this);
    Frames(c.frames);
    EXPECT_EQ(log, c.expected);
  }
}

TEST_F(LifecycleTest, CreatedDuringUpdateWaitsForNextFrameAndAwakesAtOnce) {
  engine::GameObject::Create("p")->AddComponent<Recorder>("p")->spawnInUpdate = true;
  Frames(1);
  const std::vector<std::string> expected = {"p.Awake",    "p.OnEnable",    "p.Start",     "p.Update",
                                             "late.Awake", "late.OnEnable", "p.LateUpdate"};
  EXPECT_EQ(log, expected);
}

TEST_F(LifecycleTest, DestroyIsDeferredAndHandlesReadEmptyAfterTheFrame) {
  auto* g = engine::GameObject::Create("g");
  auto* child = engine::GameObject::Create("child", g);
  auto* rec = child->AddComponent<Recorder>("c");
  engine::Handle<engine::GameObject> hg(g);
  engine::Handle<Recorder> hrec(rec);
  Frames(1);
  log.clear();
  engine::GameObject::Destroy(g);
  EXPECT_TRUE(hg);  // still there during the frame of the call
  EXPECT_TRUE(hrec);
  Frames(1);
  EXPECT_FALSE(hg);
  EXPECT_FALSE(hrec);
  EXPECT_EQ(hg.get(), nullptr);
  ASSERT_GE(log.size(), 2u);
  EXPECT_EQ(log[log.size() - 2], "c.OnDisable");
  EXPECT_EQ(log.back(), "c.OnDestroy");
}

TEST_F(LifecycleTest, DeactivationDisablesChildrenAndReactivationEnablesAgain) {
  auto* g = engine::GameObject::Create("g");
  auto* child = engine::GameObject::Create("child", g);
  child->AddComponent<Recorder>("c");
  log.clear();
  g->SetActive(false);
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_TRUE(child->activeSelf());
  g->SetActive(true);
  EXPECT_EQ(log, (std::vector<std::string>{"c.OnDisable", "c.OnEnable"}));
}

TEST_F(EngineTest, PersistentObjectSurvivesSceneLoad) {
  engine::SceneManager::RegisterScene("A", [] { engine::GameObject::Create("inA"); });
  engine::SceneManager::RegisterScene("B", [] { engine::GameObject::Create("inB"); });
  eng->scenes().LoadNow("A");
  auto* keep = engine::GameObject::Create("keeper");
  engine::GameObject::DontDestroyOnLoad(keep);
  engine::Handle<engine::GameObject> hk(keep), ha(engine::GameObject::Find("inA"));
  ASSERT_TRUE(ha);
  engine::SceneManager::LoadScene("B");
  Frames(1);
  EXPECT_TRUE(hk);
  EXPECT_FALSE(ha);
  EXPECT_NE(engine::GameObject::Find("inB"), nullptr);
  EXPECT_EQ(engine::SceneManager::activeSceneName(), "B");
}

TEST_F(EngineTest, AsyncLoadCompletesOnALaterFrame) {
  engine::SceneManager::RegisterScene("A", [] {});
  engine::SceneManager::RegisterScene("B", [] { engine::GameObject::Create("inB"); });
  eng->scenes().LoadNow("A");
  auto op = engine::SceneManager::LoadSceneAsync("B");
  ASSERT_TRUE(op);
  Frames(1);
  EXPECT_FALSE(op->isDone);
  Frames(1);
  EXPECT_TRUE(op->isDone);
  EXPECT_NE(engine::GameObject::Find("inB"), nullptr);
}

TEST_F(EngineTest, FindByNamePathAndComponentsInChildren) {
  auto* a = engine::GameObject::Create("a");
  auto* b = engine::GameObject::Create("b", a);
  auto* c = engine::GameObject::Create("c", b);
  c->AddComponent<Recorder>("r");
  EXPECT_EQ(engine::GameObject::Find("c"), c);
  EXPECT_EQ(engine::GameObject::Find("a/b/c"), c);
  EXPECT_EQ(a->FindChild("b/c"), c);
  EXPECT_EQ(a->FindChild("b/x"), nullptr);
  EXPECT_NE(a->GetComponentInChildren<Recorder>(), nullptr);
  b->SetActive(false);
  EXPECT_EQ(engine::GameObject::Find("c"), nullptr);  // only active objects are found
  EXPECT_EQ(a->GetComponentInChildren<Recorder>(), nullptr);
  EXPECT_NE(a->GetComponentInChildren<Recorder>(true), nullptr);
}

class Clonable : public engine::Component {
  QB_COMPONENT(Clonable)
 public:
  int value = 0;
  int awakes = 0;
  engine::Handle<engine::GameObject> target;
  void Awake() override { ++awakes; }
  void RemapReferences(const engine::CloneMap& map) override {
    if (auto it = map.find(target.get()); it != map.end()) target = engine::Handle<engine::GameObject>(it->second);
  }
};

TEST_F(EngineTest, InstantiateClonesTreeNamesCloneAndAwakesAtOnce) {
  auto* proto = engine::GameObject::Create("Coin");
  auto* part = engine::GameObject::Create("part", proto);
  auto* c = proto->AddComponent<Clonable>();
  c->value = 7;
  c->target = engine::Handle<engine::GameObject>(part);
  auto* parent = engine::GameObject::Create("parent");
  auto* clone = engine::GameObject::Instantiate(proto, {1, 2, 0}, {0, 0, 90}, parent);
  ASSERT_NE(clone, nullptr);
  EXPECT_EQ(clone->name(), "Coin(Clone)");
  EXPECT_EQ(clone->parent(), parent);
  EXPECT_EQ(clone->localPosition(), (engine::Vec3{1, 2, 0}));
  auto* cc = clone->GetComponent<Clonable>();
  ASSERT_NE(cc, nullptr);
  EXPECT_EQ(cc->value, 7);
  EXPECT_EQ(cc->awakes, c->awakes + 1);  // the copy's own Awake ran at once
  EXPECT_EQ(cc->target.get(), clone->FindChild("part"));
}

TEST_F(EngineTest, ZeroScaleIsLegalAndWorldPositionRoundTrips) {
  auto* a = engine::GameObject::Create("a");
  a->SetLocalPosition({1, 1, 0});
  a->SetLocalScale({2, 0, 1});
  a->SetLocalEulerAngles({0, 0, 90});
  auto* b = engine::GameObject::Create("b", a);
  b->SetLocalPosition({1, 5, 0});
  const engine::Vec3 w = b->position();
  EXPECT_NEAR(w.x, 1, 1e-5);  // (2*1, 0*5) rotated 90 degrees = (0, 2), plus (1, 1)
  EXPECT_NEAR(w.y, 3, 1e-5);
  b->SetPosition({1, 3, 0});
  EXPECT_NEAR(b->localPosition().x, 1, 1e-5);
  EXPECT_EQ(b->localPosition().y, 0);  // the collapsed axis maps to 0, not infinity
}

}  // namespace
