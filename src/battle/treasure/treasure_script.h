#pragma once
// TreasureScript: the treasure chest's own component (template "Prefab/Object/Treasure").
// The chest floats from right to left across the battlefield in 10 s of real time (so on
// through a pause and unhurried by the game speed), bobbing up and down, and is gone at the
// far side unless tapped. A tap counts the chest, opens the treasure popup, pauses the
// battle and removes the chest.
#include <memory>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"

namespace battle {

class IPopups;

class TreasureScript : public engine::Component {
  QB_COMPONENT(TreasureScript)
 public:
  // The flight, in the local units of the chest's layer.
  static constexpr engine::Vec2 kStart{640, 512};
  static constexpr engine::Vec2 kEnd{-450, 512};
  static constexpr float kFlightSeconds = 10.f;
  // The bob: 15 units up and down, once every 3 s.
  static constexpr float kBobHeight = 15.f;
  static constexpr float kBobCycle = 3.f;

  void Awake() override;
  void Start() override;

  // The chest's button.
  void ClickTreasure();
  // The flight of MoveObject from start to end in mTime seconds of real time; it removes the
  // object at the end.
  engine::Routine ShootMissile(engine::GameObject* MoveObject, engine::Vec2 start, engine::Vec2 end, float mTime);

  // The popups the tap opens, given by the battle that makes the chest.
  std::weak_ptr<IPopups> popups;

 private:
  engine::Handle<engine::GameObject> m_Transform;
  // A second tap in the frame of the first (the chest goes at the frame's end) opens nothing.
  bool m_bTapped = false;
};

}  // namespace battle
