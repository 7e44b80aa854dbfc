#include "battle/background_manager.h"

#include "data/data_manager.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/render/sprite_info.h"
#include "engine/ui/sprite.h"
#include "framework/util/util.h"

namespace battle {

namespace {

constexpr float kFarScale = 0.3125f;
constexpr float kNearScale = 0.225f;
constexpr float kTileDesignWidth = 1078.f;
constexpr float kLeftEdgeDesign = -360.f;
constexpr size_t kFirstNear = 2;
constexpr size_t kLastNear = 5;

}  // namespace

void BackgroundManager::Bind(const std::array<engine::Handle<engine::GameObject>, kTileCount>& tiles) {
  BackgroundTransform = tiles;
  for (size_t i = 0; i < tiles.size(); ++i)
    BackgroundObjectRenderer[i] =
        engine::MakeHandle(tiles[i] ? tiles[i]->GetComponentInChildren<engine::ui::Sprite>(true) : nullptr);
}

void BackgroundManager::Awake() {
  Util* util = Util::instance();
  LeftBoundary = util->getResolutionX(kLeftEdgeDesign);
  for (size_t i = 0; i < BackgroundTransform.size(); ++i) {
    const float s = i < 2 ? kFarScale : kNearScale;
    engine::GameObject* tile = BackgroundTransform[i].get();
    util->setScale(tile, {s, s, 0});
    // The picture inside draws at design size (640 units a world unit) whatever the tile's scale.
    if (engine::ui::Sprite* picture = BackgroundObjectRenderer[i].get();
        picture && tile && tile->localScale().x != 0.f) {
      const float k = 1.f / (640.f * tile->localScale().x);
      picture->gameObject()->SetLocalScale({k, k, 1});
    }
  }
  DM = DataManager::instance();
}

float BackgroundManager::TileSpacing() const { return Util::instance()->getResolutionX(kTileDesignWidth); }

void BackgroundManager::Update() {
  if (!DM || !DM->HeroRuns()) return;
  const float d = engine::Time::deltaTime() * DM->GameSpeed;
  const float w = TileSpacing();
  for (size_t k = 0; k < speed.size(); ++k) {
    engine::GameObject* a = BackgroundTransform[2 * k].get();
    engine::GameObject* b = BackgroundTransform[2 * k + 1].get();
    if (!a || !b) continue;
    engine::Vec3 pa = a->localPosition(), pb = b->localPosition();
    pa.x += d * speed[k];
    pb.x += d * speed[k];
    const bool near = k == 2;
    if (pa.x < LeftBoundary) {
      pa = {pb.x + w, pb.y, pa.z};
      if (near) SetPicture(4, NextNearPicture());
    }
    if (pb.x < LeftBoundary) {
      pb = {pa.x + w, pb.y, pb.z};
      if (near) SetPicture(5, NextNearPicture());
    }
    a->SetLocalPosition(pa);
    b->SetLocalPosition(pb);
  }
}

size_t BackgroundManager::NextNearPicture() {
  size_t i = kFirstNear;
  do {
    i = static_cast<size_t>(m_random.RangeInt(static_cast<int>(kFirstNear), static_cast<int>(kLastNear) + 1));
  } while (static_cast<int32_t>(i) == PrevBackgroundIndex);
  PrevBackgroundIndex = static_cast<int32_t>(i);
  return i;
}

std::array<float, 3> BackgroundManager::LayerHeights(int32_t world) {
  switch (world) {
    case 2: return {1363.2f, 1068.8f, 768.f};
    case 3: return {1280.f, 960.f, 780.f};
    case 4: return {1312.f, 928.f, 790.6f};
    case 5: return {1312.f, 1126.4f, 787.2f};
    case 6: return {1312.f, 928.f, 787.2f};
    case 7: return {1312.f, 1090.f, 787.2f};
    case 8: return {1176.f, 3000.f, 787.2f};  // no middle layer: it stands far above the screen
    case 9: return {1345.f, 1120.f, 787.2f};
    case 10: return {1335.f, 1140.f, 787.2f};
    default: return {1312.f, 979.2f, 768.f};
  }
}

std::vector<std::string> BackgroundManager::WorldPictures(int32_t world, std::string* folder) {
  std::string name = "Background/world" + std::to_string(world);
  std::vector<std::string> pictures = engine::SpriteInfo::ListAtlas(name);
  // Six pictures are what the tiles index: a shorter folder would leave some unset.
  if (pictures.size() < static_cast<size_t>(kPicturesPerWorld)) {
    if (world != 1)
      engine::log::Warning(name + " has " + std::to_string(pictures.size()) +
                           " pictures of six; world 1 shows instead");
    name = "Background/world1";
    pictures = engine::SpriteInfo::ListAtlas(name);
  }
  if (folder) *folder = name;
  return pictures;
}

void BackgroundManager::SetPicture(int tile, size_t picture) {
  engine::ui::Sprite* renderer = BackgroundObjectRenderer[static_cast<size_t>(tile)].get();
  if (!renderer || picture >= BackgroundSprite.size()) return;
  renderer->SetAtlas(BackgroundFolder);
  renderer->SetSpriteName(BackgroundSprite[picture]);
  const engine::PixelSize size = engine::SpriteInfo::NativeSize(BackgroundFolder, BackgroundSprite[picture]);
  renderer->SetDimensions(size.w, size.h);
}

void BackgroundManager::ChangeBackground(int32_t worldIndex) {
  if (worldIndex == m_nNowWorld) return;
  BackgroundSprite = WorldPictures(worldIndex, &BackgroundFolder);
  SetPicture(0, 0);
  SetPicture(1, 0);
  SetPicture(2, 1);
  SetPicture(3, 1);
  SetPicture(4, 2);
  SetPicture(5, 3);
  m_nNowWorld = worldIndex;
  PrevBackgroundIndex = 3;

  const std::array<float, 3> heights = LayerHeights(worldIndex);
  const float w = TileSpacing();
  for (size_t k = 0; k < heights.size(); ++k) {
    const float y = Util::instance()->getResolutionY(heights[k]);
    BackgroundY1[2 * k] = BackgroundY1[2 * k + 1] = y;
    engine::GameObject* a = BackgroundTransform[2 * k].get();
    engine::GameObject* b = BackgroundTransform[2 * k + 1].get();
    if (!a || !b) continue;
    const float z = a->localPosition().z;
    a->SetLocalPosition({0, y, z});
    b->SetLocalPosition({w, y, z});
  }
}

}  // namespace battle
