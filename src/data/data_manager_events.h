#pragma once
// The five argument-less events of the game-state object. Handlers run in the order of
// subscription; raising an event with no handler does nothing.
#include "engine/core/event.h"

namespace data {

// An event whose raising drops its handlers, so that each subscription fires once.
class OneShotEvent : private engine::Event {
 public:
  using engine::Event::Add;
  using engine::Event::Clear;
  using engine::Event::Count;
  using engine::Event::Empty;
  using engine::Event::Handler;
  using engine::Event::Id;
  using engine::Event::Remove;

  void Invoke() { InvokeOnce(); }
};

struct DataManagerEvents {
  // A skill was unlocked: the battle controller rebuilds its skill buttons.
  engine::Event SkillButtonRefreshCallback;
  engine::Event WaveButtonCallback;
  // The hero's next blow while the super attack is armed.
  OneShotEvent SuperAttackSkillCallback;
  // An achievement step was claimed and the next one taken.
  engine::Event AchievementTitleCallback;
  // The special mission's progress changed.
  engine::Event SpecialMissionCallback;

  // Drops every handler of all five (the full reset).
  void ClearAllEvents() {
    SkillButtonRefreshCallback.Clear();
    WaveButtonCallback.Clear();
    SuperAttackSkillCallback.Clear();
    AchievementTitleCallback.Clear();
    SpecialMissionCallback.Clear();
  }
};

}  // namespace data
