#pragma once
// What the game-state object asks of the battle scene's controller. The controller sets
// itself into DataManager::GM when the battle scene is created; GM reads empty after the
// scene is left, so every call through it is skipped while no battle scene exists.
#include <string_view>

namespace data {

class IBattleController {
 public:
  virtual ~IBattleController() = default;

  // Slides the two loading curtains in; the controller then moves on to the wave set-up.
  virtual void LoadingPageStart() = 0;
  // Gives the held heal and attack buttons this sprite, as their shown and normal sprite.
  virtual void SetHeldButtonSprite(std::string_view spriteName) = 0;
};

}  // namespace data
