#pragma once
// BackgroundManager: the battlefield's three layers of scenery (far, middle, near), two
// tiles each, that slide left at their own speeds while the hero runs. A tile that has left
// the screen moves behind its partner; a near tile then takes another of the world's near
// pictures, never the one shown last. Each world has its picture folder
// "Background/world<N>" (0 far, 1 middle, 2 to 5 near, by name) and its layer heights.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/random.h"

class DataManager;

namespace engine {
class GameObject;
namespace ui {
class Sprite;
}
}  // namespace engine

namespace battle {

class BackgroundManager : public engine::Component {
 public:
  static constexpr int kTileCount = 6;
  static constexpr int kPicturesPerWorld = 6;
  const char* TypeName() const override { return "BackgroundManager"; }

  // The six tiles (far, far, middle, middle, near, near), each with its picture inside;
  // given before the object is activated. The hero whose run scrolls them is the state
  // object's.
  void Bind(const std::array<engine::Handle<engine::GameObject>, kTileCount>& tiles);

  void Awake() override;
  void Update() override;

  // Shows a world: its pictures, its heights, the tiles back at their start.
  void ChangeBackground(int32_t worldIndex);
  // A world height as a design height.
  static float getY(float y) { return (y + 1.f) * 640.f; }
  // Design heights of the far, middle and near layer of a world.
  static std::array<float, 3> LayerHeights(int32_t world);
  // The folder of a world's pictures, falling back to world 1 when it has fewer than six.
  static std::vector<std::string> WorldPictures(int32_t world, std::string* folder);

  std::array<engine::Handle<engine::GameObject>, kTileCount> BackgroundTransform{};
  std::array<engine::Handle<engine::ui::Sprite>, kTileCount> BackgroundObjectRenderer{};
  std::vector<std::string> BackgroundSprite;
  std::string BackgroundFolder;
  int32_t PrevBackgroundIndex = 3;
  DataManager* DM = nullptr;
  std::array<float, 3> speed{-0.01f, -0.1f, -0.5f};
  float LeftBoundary = 0.f;
  int32_t m_nNowWorld = 0;
  std::array<float, kTileCount> BackgroundY1{};

  // The near pictures' draws have a source of their own: the scenery leaves the battle's
  // random sequence, and so a seeded run's outcome, as it is.
  engine::Random& PictureRandom() { return m_random; }

 private:
  engine::Random m_random;
  // Tile spacing: 718 design units in world units.
  float TileSpacing() const;
  void SetPicture(int tile, size_t picture);
  // A near picture other than the one shown last.
  size_t NextNearPicture();
};

}  // namespace battle
