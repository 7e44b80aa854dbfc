#pragma once
// What the game-state object asks of the battle scene's controller. The controller sets
// itself into DataManager::GM when the battle scene is created; GM reads empty after the
// scene is left, so every call through it is skipped while no battle scene exists.
#include <string_view>
#include <vector>

namespace engine {
class Collider2D;
class GameObject;
}  // namespace engine

namespace data {

class IBattleController {
 public:
  virtual ~IBattleController() = default;

  // Slides the two loading curtains in; the controller then moves on to the wave set-up.
  virtual void LoadingPageStart() = 0;
  // Gives the held heal and attack buttons this sprite, as their shown and normal sprite.
  virtual void SetHeldButtonSprite(std::string_view spriteName) = 0;
  // Gives the heal and the attack button each its own sprite (shown and normal).
  virtual void SetHeldButtonSprites(std::string_view healSprite, std::string_view attackSprite) = 0;

  // The battle camera's node (shaken around its local origin).
  virtual engine::GameObject* camTransform() = 0;
  // While set, touch and automatic attacks fire no sword energy.
  virtual void SetSwordNoToMonsterFlag(bool flag) = 0;
  // Ground colliders of the lanes: lane n at index n - 1.
  virtual std::vector<engine::Collider2D*> GroundCollider2D() = 0;
  // Text (with inline colour codes) of the label of boss tickets held.
  virtual void SetBossStageTicketLabel(std::string_view text) = 0;
};

}  // namespace data
