// The scrolling scenery: the world and layer heights each wave shows, how fast the layers slide
// and when they stand still, and which near picture a wrapped tile takes.
#include <set>
#include <string>
#include <vector>

#include "../engine/temp_assets.h"
#include "battle/background_manager.h"
#include "battle_fixture.h"
#include "battle/scene/hud_scene.h"
#include "engine/core/random.h"
#include "engine/render/renderer.h"
#include "engine/ui/sprite.h"
#include "framework/util/util.h"

namespace battletest {
namespace {

using battle::BackgroundManager;
using DefineEnum::CharacterState;

struct Heights {
  float far, middle, near;
};
constexpr Heights kDefaultHeights{1312.f, 979.2f, 768.f};

class BackgroundTest : public BattleTest {
 protected:
  void Play() {
    StartScene();
    StartAtWave(40, 40);
    dm->GameSpeed = 1.f;
  }
  BackgroundManager& BM() { return *gm->BM.get(); }
  engine::GameObject& Tile(int i) { return *BM().BackgroundTransform[static_cast<size_t>(i)].get(); }
  float X(int i) { return Tile(i).localPosition().x; }
  std::string Picture(int i) { return BM().BackgroundObjectRenderer[static_cast<size_t>(i)]->spriteName(); }
  // Two tiles of a layer stand 718 design units apart.
  static float Spacing() { return 718.f / 640.f * Util::instance()->FixedRatio; }
  std::vector<float> Xs() {
    std::vector<float> xs;
    for (int i = 0; i < BackgroundManager::kTileCount; ++i) xs.push_back(X(i));
    return xs;
  }
  // One scroll step with the hero in the given state.
  void StepWith(CharacterState state) {
    Hero()->Stat().SetCharacterState(state);
    BM().Update();
  }
  // Moves a near tile past the left edge and lets one scroll step wrap it; its new picture.
  std::string Wrap(int tile) {
    Tile(tile).SetLocalPosition({BM().LeftBoundary - 0.001f, Tile(tile).localPosition().y, 0});
    StepWith(CharacterState::MOVE);
    return Picture(tile);
  }
};

TEST_F(BackgroundTest, EachWaveShowsItsWorldsPicturesAtItsHeights) {
  struct Case {
    int32_t wave;
    int32_t world;
    Heights heights;
    const char* folder;
  };
  const Case cases[] = {
      {1, 1, kDefaultHeights, "Background/world1"},
      {100, 1, kDefaultHeights, "Background/world1"},
      {101, 2, {1363.2f, 1068.8f, 768.f}, "Background/world2"},
      {350, 4, {1312.f, 928.f, 790.6f}, "Background/world4"},
      {701, 8, {1176.f, 3000.f, 787.2f}, "Background/world8"},
      {1000, 10, {1335.f, 1140.f, 787.2f}, "Background/world10"},
      {1001, 1, kDefaultHeights, "Background/world1"},
  };
  StartScene();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wave);
    dm->m_nNowWave = c.wave;
    gm->WaveInit(false);
    EXPECT_EQ(BM().m_nNowWorld, c.world);
    const float heights[] = {c.heights.far, c.heights.middle, c.heights.near};
    for (int i = 0; i < BackgroundManager::kTileCount; ++i) {
      EXPECT_NEAR(BackgroundManager::getY(Tile(i).localPosition().y), heights[i / 2], 1e-3f) << "tile " << i;
      EXPECT_NEAR(X(i), i % 2 == 0 ? 0.f : Spacing(), 1e-5f) << "tile " << i;
      EXPECT_EQ(BM().BackgroundObjectRenderer[static_cast<size_t>(i)]->atlas(), c.folder) << "tile " << i;
    }
    const std::vector<std::string> pictures = {Picture(0), Picture(1), Picture(2), Picture(3), Picture(4), Picture(5)};
    EXPECT_EQ(pictures,
              (std::vector<std::string>{"bg0_far", "bg0_far", "bg1_middle", "bg1_middle", "bg2_near", "bg3_near"}));
  }
}

// The window draws in sort order: every scenery picture must come before the fighters (whose
// skeletons have their own queue) and the heads-up, or the near layer hides the hero.
TEST_F(BackgroundTest, TheSceneryDrawsBeforeTheFightersAndTheHud) {
  engine::RenderModule::Install()->SetListWanted(true);
  Play();
  Frames(2);
  const auto& commands = engine::RenderModule::Current()->lastFrame().commands();
  size_t lastScenery = 0, firstOther = commands.size(), scenery = 0, skeleton = 0;
  for (size_t i = 0; i < commands.size(); ++i) {
    const bool isScenery = commands[i].atlas.rfind("Background/", 0) == 0;
    if (isScenery) {
      ++scenery;
      lastScenery = i;
      EXPECT_EQ(commands[i].renderQueue, battle::scene::kBackgroundRenderQueue);
    } else if (firstOther == commands.size()) {
      firstOther = i;
    }
    if (commands[i].atlas.rfind("Skeleton/", 0) == 0) ++skeleton;
  }
  EXPECT_EQ(scenery, 6u);
  EXPECT_GT(skeleton, 0u) << "the hero is drawn";
  EXPECT_LT(lastScenery, firstOther) << "a scenery picture comes after " << commands[firstOther].atlas << "/"
                                     << commands[firstOther].sprite;
}

TEST_F(BackgroundTest, ALaterWaveOfTheSameWorldLeavesTheScrollWhereItIs) {
  Play();
  Tile(4).SetLocalPosition({-0.4f, Tile(4).localPosition().y, 0});
  Wrap(5);
  const std::vector<float> before = Xs();
  const std::string nearPicture = Picture(5);
  dm->m_nNowWave = 41;
  gm->WaveInit(false);
  EXPECT_EQ(Xs(), before);
  EXPECT_EQ(Picture(5), nearPicture);
}

TEST_F(BackgroundTest, ABossStageWithoutAFolderShowsWorldOnesPicturesAtDefaultHeights) {
  Play();
  BM().ChangeBackground(11);
  EXPECT_EQ(BM().m_nNowWorld, 11);
  EXPECT_EQ(BM().BackgroundObjectRenderer[0]->atlas(), "Background/world1");
  EXPECT_EQ(Picture(0), "bg0_far");
  EXPECT_NEAR(BackgroundManager::getY(Tile(2).localPosition().y), kDefaultHeights.middle, 1e-3f);
}

TEST_F(BackgroundTest, LayersSlideAtTheirOwnSpeedsWhileTheHeroRuns) {
  Play();
  ASSERT_TRUE(Hero()->isMoving());
  const std::vector<float> start = Xs();
  float elapsed = 0.f;
  for (int i = 0; i < 30; ++i) {
    eng->RunFrame();
    ASSERT_TRUE(Hero()->isMoving()) << "frame " << i;
    elapsed += engine::Time::deltaTime();
  }
  ASSERT_GT(elapsed, 0.4f);
  const float perSecond[] = {-0.01f, -0.1f, -0.5f};
  for (int i = 0; i < BackgroundManager::kTileCount; ++i)
    EXPECT_NEAR((X(i) - start[static_cast<size_t>(i)]) / elapsed, perSecond[i / 2], 1e-4f) << "tile " << i;

  // Twice the game speed, twice the slide.
  dm->GameSpeed = 2.f;
  const float near = X(4);
  eng->RunFrame();
  EXPECT_NEAR(X(4) - near, -0.5f * 2.f * engine::Time::deltaTime(), 1e-6f);
}

TEST_F(BackgroundTest, NothingSlidesWhileTheHeroFightsFallsOrTheGameIsPaused) {
  Play();
  eng->RunFrame();
  ASSERT_GT(engine::Time::deltaTime(), 0.f);
  for (CharacterState state : {CharacterState::ATTACK, CharacterState::ATTACKING, CharacterState::SWORDATTACK,
                               CharacterState::STOP, CharacterState::DYING, CharacterState::DIE}) {
    const std::vector<float> before = Xs();
    StepWith(state);
    EXPECT_EQ(Xs(), before) << "state " << static_cast<int>(state);
  }
  const std::vector<float> before = Xs();
  dm->GameSpeed = 0.f;
  StepWith(CharacterState::MOVE);
  EXPECT_EQ(Xs(), before) << "paused";
  dm->GameSpeed = 1.f;
  StepWith(CharacterState::MOVE);
  EXPECT_LT(X(4), before[4]) << "running again";
}

TEST_F(BackgroundTest, AWrappedTileMovesBehindItsPartner) {
  Play();
  for (int layer = 0; layer < 3; ++layer) {
    const int a = 2 * layer, b = a + 1;
    const float y = Tile(a).localPosition().y;
    Tile(a).SetLocalPosition({BM().LeftBoundary - 0.001f, y, 0});
    StepWith(CharacterState::MOVE);
    EXPECT_NEAR(X(a), X(b) + Spacing(), 1e-5f) << "layer " << layer;
    EXPECT_FLOAT_EQ(Tile(a).localPosition().y, y);
    Tile(b).SetLocalPosition({BM().LeftBoundary - 0.001f, y, 0});
    StepWith(CharacterState::MOVE);
    EXPECT_NEAR(X(b), X(a) + Spacing(), 1e-5f) << "layer " << layer;
  }
  // Only the near tiles change their pictures.
  EXPECT_EQ(Picture(0), "bg0_far");
  EXPECT_EQ(Picture(3), "bg1_middle");
}

TEST_F(BackgroundTest, NearPicturesNeverRepeatOnConsecutiveWrapsAndTheFirstAvoidsTheLastShown) {
  Play();
  const std::set<std::string> nearPictures{"bg2_near", "bg3_near", "bg4_near", "bg5_near"};
  for (uint64_t seed = 1; seed <= 20; ++seed) {
    SCOPED_TRACE(seed);
    BM().PictureRandom().InitState(seed);
    BM().ChangeBackground(BM().m_nNowWorld == 1 ? 2 : 1);
    std::string previous = Picture(5);
    ASSERT_EQ(previous, "bg3_near");
    std::set<std::string> seen;
    for (int wrap = 0; wrap < 100; ++wrap) {
      const std::string picture = Wrap(4 + wrap % 2);
      ASSERT_TRUE(nearPictures.count(picture)) << picture;
      ASSERT_NE(picture, previous) << "wrap " << wrap;
      previous = picture;
      seen.insert(picture);
    }
    EXPECT_EQ(seen, nearPictures) << "every near picture comes up";
  }

  // A draw of the picture shown last is drawn again.
  BM().ChangeBackground(2);
  BM().PictureRandom().ScriptInts({3, 3, 5});
  EXPECT_EQ(Wrap(4), "bg5_near");
  EXPECT_EQ(BM().PictureRandom().scriptedIntsLeft(), 0u);

  // The battle's own source is left alone: a seeded run plays the same with the scenery.
  engine::Random::Instance().ScriptInts({4});
  Wrap(5);
  EXPECT_EQ(engine::Random::Instance().scriptedIntsLeft(), 1u);
  engine::Random::Instance().ClearScript();
}

class BackgroundFolderTest : public ::testing::Test {
 protected:
  void Pictures(const std::string& folder, int count) {
    for (int i = 0; i < count; ++i) assets.Write("Sprite/" + folder + "/bg" + std::to_string(i) + ".png", "png");
  }
  qbtest::TempAssets assets;
};

TEST_F(BackgroundFolderTest, AWorldOfFewerThanSixPicturesShowsWorldOne) {
  Pictures("Background/world1", 6);
  Pictures("Background/world3", 5);
  Pictures("Background/world12", 7);
  const std::vector<std::string> worldOne{"bg0", "bg1", "bg2", "bg3", "bg4", "bg5"};
  struct Case {
    int32_t world;
    const char* folder;
    size_t pictures;
  };
  for (const Case& c : {Case{1, "Background/world1", 6}, Case{3, "Background/world1", 6},
                        Case{4, "Background/world1", 6}, Case{12, "Background/world12", 7}}) {
    std::string folder;
    const std::vector<std::string> pictures = BackgroundManager::WorldPictures(c.world, &folder);
    EXPECT_EQ(folder, c.folder) << c.world;
    EXPECT_EQ(pictures.size(), c.pictures) << c.world;
  }
  std::string folder;
  EXPECT_EQ(BackgroundManager::WorldPictures(3, &folder), worldOne);
}

}  // namespace
}  // namespace battletest
