// The template cache: the shared templates, the monster cache refitted to each wave's
// spawn rows and tier, and boss templates. Templates come from fixtures/Prefab/Object.
#include <string>
#include <vector>

#include "../engine/temp_assets.h"
#include "engine/core/log.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/skeleton_data.h"
#include "engine/templates/component_registry.h"
#include "framework/resources/resource_manager.h"
#include "game_state_fixture.h"

namespace {

using engine::templates::TemplateCache;

class ResourceManagerTest : public fwtest::FixtureAssetsTest {
 public:
  void SetUp() override {
    fwtest::FixtureAssetsTest::SetUp();
    rm = ResourceManager::GetInstance().get();
    engine::SkeletonData::ClearCache();  // a missing skeleton is logged once per cache
    // Two tiers of monster rows; only the rows the waves use carry a template name.
    dm->vMonsterStat.assign(2 * data::kMonsterRowsPerTier, {});
    const std::pair<int, const char*> names[] = {{3, "Goblin"},    {4, "Orc"},       {5, "Slime"},
                                                 {7, "Bat"},       {8, "NoSuchOne"}, {9, "SkeletalBat"},
                                                 {174, "OrcKing"}, {175, "Slime"}};
    for (const auto& [row, name] : names) dm->vMonsterStat[static_cast<size_t>(row)].strPrefabName = name;
    dm->m_nTotalLevel = 1;
    SetWave({});
    rm->GameStartMonsterObjectInitialize();  // empties what an earlier test cached
  }

  void SetWave(const std::vector<int32_t>& monsterIndexes) {
    dm->vGameWaveData.clear();
    for (int32_t index : monsterIndexes) {
      DefineStruct::WaveData row;
      row.nMonsterIndex = index;
      dm->vGameWaveData.push_back(row);
    }
  }
  // (index, template name) of every cache entry, in order.
  std::vector<std::pair<int32_t, std::string>> Cached() const {
    std::vector<std::pair<int32_t, std::string>> out;
    for (const auto& e : rm->monsterObjectList()) out.emplace_back(e.nIndex, e.strPrefabName);
    return out;
  }
  static std::string NameOf(const ResourceManager::TemplateRef& t) { return t ? t->root().name : "(none)"; }

  ResourceManager* rm = nullptr;
};

using Entries = std::vector<std::pair<int32_t, std::string>>;

TEST_F(ResourceManagerTest, SharedTemplatesLoadIntoTheirFieldsAndAreReadOncePerPath) {
  rm->GeneralResourceLoad();
  const std::pair<const ResourceManager::TemplateRef*, const char*> fields[] = {
      {&rm->GameCoinObject, "CoinObject"},   {&rm->GameBonusCoinObject, "CoinBonusObject"},
      {&rm->UICoinObject, "UICoinObject"},   {&rm->GameItem1Object, "ItemObject1"},
      {&rm->GameItem2Object, "ItemObject2"}, {&rm->GameItem3Object, "ItemObject3"},
      {&rm->GameItem4Object, "ItemObject4"}, {&rm->SwordObject, "SwordEnergy"},
      {&rm->BonusObject, "BonusMissile"},    {&rm->RuneSObject, "RuneSObject"},
      {&rm->RuneCObject, "RuneCObject"},     {&rm->RuneEObject, "RuneEObject"},
      {&rm->RuneAObject, "RuneAObject"},     {&rm->RuneHObject, "RuneHObject"},
      {&rm->TicketObject, "TicketItem"},
  };
  std::vector<ResourceManager::TemplateRef> first;
  for (const auto& [field, name] : fields) {
    EXPECT_EQ(NameOf(*field), name);
    first.push_back(*field);
  }
  // The battle scene's next creation loads again and gets the templates already read.
  rm->GeneralResourceLoad();
  for (size_t i = 0; i < std::size(fields); ++i) EXPECT_EQ(*fields[i].first, first[i]) << fields[i].second;

  // Without the files every field is left empty.
  std::string captured;
  engine::log::SetCapture(&captured);
  engine::Resources::SetRoot(fwtest::kFixtureRoot + "/Prefab");
  rm->GeneralResourceLoad();
  engine::log::SetCapture(nullptr);
  for (const auto& [field, name] : fields) EXPECT_EQ(*field, nullptr) << name;
}

TEST_F(ResourceManagerTest, EachWaveRefitsTheCacheToItsSpawnRows) {
  SetWave({5, 7, 5});
  rm->GameStartMonsterObjectInitialize();
  EXPECT_EQ(Cached(), (Entries{{5, "Slime"}, {7, "Bat"}}));
  const ResourceManager::TemplateRef slime = rm->GetMonsterObject(5);
  EXPECT_EQ(NameOf(slime), "Slime");
  EXPECT_EQ(NameOf(rm->GetMonsterObject(7)), "Bat");

  // A template still in use is kept, not read again (a fresh read would give a new copy
  // now that the engine's cache is empty); 7 goes and 3 is added after 5.
  TemplateCache::Clear();
  SetWave({3, 5});
  rm->GameStartMonsterObjectInitialize();
  EXPECT_EQ(Cached(), (Entries{{5, "Slime"}, {3, "Goblin"}}));
  EXPECT_EQ(rm->GetMonsterObject(5), slime);
  EXPECT_EQ(NameOf(rm->GetMonsterObject(3)), "Goblin");
  EXPECT_EQ(rm->GetMonsterObject(7), nullptr);

  // A monster whose template is missing is cached without one.
  std::string captured;
  engine::log::SetCapture(&captured);
  SetWave({8});
  rm->GameStartMonsterObjectInitialize();
  engine::log::SetCapture(nullptr);
  EXPECT_EQ(Cached(), (Entries{{8, "NoSuchOne"}}));
  EXPECT_EQ(rm->GetMonsterObject(8), nullptr);
}

TEST_F(ResourceManagerTest, ATierChangeLoadsTheTemplateTheIndexNowNames) {
  SetWave({4, 5});
  rm->GameStartMonsterObjectInitialize();
  const ResourceManager::TemplateRef slime = rm->GetMonsterObject(5);
  EXPECT_EQ(NameOf(rm->GetMonsterObject(4)), "Orc");

  // Wave 1001: index 4 is row 174 now; index 5 names the same template as before.
  dm->m_nNowWave = 1001;
  dm->m_nTotalLevel = data::TierOfWave(dm->m_nNowWave);
  TemplateCache::Clear();
  rm->GameStartMonsterObjectInitialize();
  EXPECT_EQ(Cached(), (Entries{{5, "Slime"}, {4, "OrcKing"}}));
  EXPECT_EQ(NameOf(rm->GetMonsterObject(4)), "OrcKing");
  EXPECT_EQ(rm->GetMonsterObject(5), slime);
}

TEST_F(ResourceManagerTest, ABossTemplateStaysUntilAWaveWithoutItsIndex) {
  SetWave({3, 5});
  rm->GameStartMonsterObjectInitialize();
  rm->BossGameStartLoadMonsterObject(12, "DragonBoss");
  const ResourceManager::TemplateRef boss = rm->GetMonsterObject(12);
  EXPECT_EQ(NameOf(boss), "DragonBoss");
  EXPECT_EQ(Cached(), (Entries{{3, "Goblin"}, {5, "Slime"}, {12, "DragonBoss"}}));

  // A second boss start with the same template changes nothing; another template under a
  // cached index replaces that entry's template in place.
  TemplateCache::Clear();
  rm->BossGameStartLoadMonsterObject(12, "DragonBoss");
  EXPECT_EQ(rm->GetMonsterObject(12), boss);
  rm->BossGameStartLoadMonsterObject(3, "DragonBoss");
  EXPECT_EQ(Cached(), (Entries{{3, "DragonBoss"}, {5, "Slime"}, {12, "DragonBoss"}}));
  EXPECT_EQ(NameOf(rm->GetMonsterObject(3)), "DragonBoss");

  // The next wave set-up drops the boss and puts the wave's own template back.
  rm->GameStartMonsterObjectInitialize();
  EXPECT_EQ(Cached(), (Entries{{5, "Slime"}, {3, "Goblin"}}));
  EXPECT_EQ(rm->GetMonsterObject(12), nullptr);
}

TEST_F(ResourceManagerTest, TheGameStatesSkeletonPreloadWalksTheCache) {
  SetWave({5, 9});                         // a slime without a skeleton, a bat with one
  rm->GameStartMonsterObjectInitialize();  // the cache takes the game state here
  std::string captured;
  engine::log::SetCapture(&captured);
  dm->UseMonsterSkeletonDataLoad();
  rm->LoadSkeletonData(2);  // past the cache
  engine::log::SetCapture(nullptr);
  EXPECT_NE(captured.find("Skeleton/Monster/NoSuchBat"), std::string::npos) << captured;
}

TEST(ResourceManagerSprites, PicturesByPathUnderTheSpriteFolderOnly) {
  qbtest::TempAssets assets;
  assets.Write("Sprite/Story/Page1.png", "not decoded here");
  assets.Write("Sprite/Loose.png", "not decoded here");
  const auto page = ResourceManager::LoadSprite("Sprite/Story/Page1");
  ASSERT_TRUE(page.has_value());
  EXPECT_EQ(page->atlas, "Story");
  EXPECT_EQ(page->sprite, "Page1");
  const auto loose = ResourceManager::LoadSprite("Sprite/Loose");
  ASSERT_TRUE(loose.has_value());
  EXPECT_EQ(loose->atlas, "");
  for (const char* refused : {"Sprite/Story/Missing", "Story/Page1", "Sprite/../Sprite/Story/Page1", "Sprite/", ""})
    EXPECT_FALSE(ResourceManager::LoadSprite(refused).has_value()) << refused;
}

}  // namespace
