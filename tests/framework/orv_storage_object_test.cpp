// The ring pool: hidden copies made once and handed out in turn.
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/templates/component_registry.h"
#include "framework/resources/orv_storage_object.h"
#include "game_state_fixture.h"

namespace {

class PoolProbe : public engine::Component {
  QB_COMPONENT(PoolProbe)
};

const bool kProbeRegistered = engine::templates::ComponentRegistry::Register<PoolProbe>("PoolProbe");

class OrvStorageObjectTest : public fwtest::FixtureAssetsTest {
 public:
  static constexpr const char* kPath = "Prefab/Object/ParticleEffectObject";
};

TEST_F(OrvStorageObjectTest, HandsOutEntryOneFirstAndEntryZeroLast) {
  ASSERT_TRUE(kProbeRegistered);
  engine::GameObject* parent = engine::GameObject::Create("Effects");
  parent->SetLocalScale({0.5f, 0.5f, 1});
  OrvStorageObject<PoolProbe> pool;
  pool.Initialize(kPath, parent, 5);
  ASSERT_EQ(pool.size(), 5);
  ASSERT_EQ(parent->childCount(), 5u);

  std::vector<PoolProbe*> entries;
  for (int i = 0; i < 5; ++i) {
    PoolProbe* e = pool.GetStorageObject(i);
    ASSERT_NE(e, nullptr);
    engine::GameObject* obj = e->gameObject();
    EXPECT_EQ(obj->parent(), parent);
    EXPECT_FALSE(obj->activeSelf());
    EXPECT_EQ(obj->position(), engine::Vec3(0, 0, 10));
    EXPECT_EQ(obj->localScale(), engine::Vec3::one());
    entries.push_back(e);
  }
  EXPECT_EQ(pool.GetStorageObject(5), nullptr);
  EXPECT_EQ(pool.GetStorageObject(-1), nullptr);

  const int order[] = {1, 2, 3, 4, 0, 1, 2};
  for (int want : order) EXPECT_EQ(pool.GetStorageObject(), entries[static_cast<size_t>(want)]);

  // The copies go with their parent; the pool then hands out nothing.
  engine::GameObject::Destroy(parent);
  Frames(1);
  EXPECT_EQ(pool.GetStorageObject(), nullptr);
}

TEST_F(OrvStorageObjectTest, SmallEmptyAndUnloadablePools) {
  OrvStorageObject<PoolProbe> one;
  one.Initialize(kPath, nullptr, 1);
  PoolProbe* only = one.GetStorageObject(0);
  ASSERT_NE(only, nullptr);
  EXPECT_EQ(one.GetStorageObject(), only);
  EXPECT_EQ(one.GetStorageObject(), only);

  OrvStorageObject<PoolProbe> empty;
  empty.Initialize(kPath, nullptr, 0);
  EXPECT_EQ(empty.size(), 0);
  EXPECT_EQ(empty.GetStorageObject(), nullptr);

  std::string captured;
  engine::log::SetCapture(&captured);
  OrvStorageObject<PoolProbe> missing;
  missing.Initialize("Prefab/Object/NoSuchEffect", nullptr, 3);
  engine::log::SetCapture(nullptr);
  EXPECT_EQ(missing.size(), 3);
  EXPECT_EQ(missing.GetStorageObject(), nullptr);
}

}  // namespace
