#pragma once
// TutorialManager: the battle scene's tutorial. A step shows arrow bubbles on pieces of the
// interface, or puts the forced-touch window with its hand pointer over one button, or
// both; the battle controller and the character tab's rows start and end the steps, and
// the steps that must not come back are remembered in the game state's saved progress
// flags. Rows and buttons are found by object name (the first active object of the name).
//
// The forced-touch routines count the engine's fixed step; the list scrolls count real time;
// the bubbles' 10 s and the touch hints' 5 s count frame time.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/define_enum.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/panel.h"

class TutorialObject;

namespace scenes {
inline constexpr const char* kTutorialBubbleTemplate = "Prefab/Tutorial/TutorialObject";
inline constexpr const char* kFirstStoryRow = "StoryCellObject(Clone): 0";
inline constexpr const char* kCharacterHeaderRow = "CharacterCellObjectUp(Clone)";
inline constexpr const char* kCharacterRow = "CharacterCellObject(Clone)";
inline constexpr const char* kCompanionRow = "PetCellObject(Clone)";
inline constexpr const char* kEquipmentHeroRow = "EquipCharacter(Clone)";
inline constexpr const char* kEquipmentRow = "EquipCellObject(Clone)";
inline constexpr const char* kNextStageButton = "AutoButton2";
inline constexpr float kForcePlaceTime = 0.5f;   // fixed-step time the window follows its target
inline constexpr float kTouchHintTime = 5.f;     // frame time the touch-area bubbles stay
inline constexpr float kEquipScrollTime = 0.5f;  // real time of the equipment list's scroll
inline constexpr float kCharacterScrollTime = 0.2f;
inline constexpr int kRowWaitFrames = 120;  // how long a bubble waits for its row
}  // namespace scenes

class TutorialManager : public engine::Component {
  QB_COMPONENT(TutorialManager)
 public:
  // The scene's tutorial: the one known, else the first in the loaded scenes, else a bare
  // one on a new object "TutorialManager" that outlives scene loads.
  static TutorialManager* instance();
  // The scene's tutorial when there is one; never makes one.
  static TutorialManager* Existing();

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  // Types outside Part1 .. NextStage do nothing.
  void TutorialStart(DefineEnum::TutorialType type);
  // Ends the step: its flag, its bubbles (at once, or after their 10 s when rightNow is
  // false for the tab steps), its window.
  void TutorialEnd(DefineEnum::TutorialType type, bool rightNow);

  // The four colliders around the free rectangle of that centre and size.
  void ForceRectSetting(float position_x, float position_y, float size_x, float size_y);

  // The button the forced-touch window leaves free while it is up; null otherwise.
  engine::GameObject* ForcedTarget() const;
  // Where a touch reaches that button: the hand's tap point, in the interface root's space.
  std::optional<engine::Vec2> ForcedTouchPoint() const;
  bool ForceWindowShown() const;

  std::vector<engine::Handle<TutorialObject>> TutorialObjectList;
  std::string m_tObject = scenes::kTutorialBubbleTemplate;
  engine::Handle<engine::GameObject> Wave;
  engine::Handle<engine::GameObject> LeftTouch, RightTouch;
  engine::Handle<engine::GameObject> SkillUseTab;
  engine::Handle<engine::GameObject> CharacterTab;
  engine::Handle<engine::GameObject> EquipTab;
  engine::Handle<engine::GameObject> LeftHealButton, RightAttackButton;
  std::array<engine::Handle<engine::GameObject>, 4> ForceCollider{};
  engine::Handle<engine::GameObject> ForcePanel;
  engine::Handle<engine::GameObject> Weapon;
  engine::Handle<engine::GameObject> HandPointing;
  engine::Handle<engine::GameObject> CharacterTabParent, CharacterTabPanel;
  engine::Handle<engine::ui::Panel> CharacterTabUIPanel;
  float ChaaracterY = 0;
  bool CharacterYInitFlag = false;
  int32_t CharacterUpgradeType = 0;

  // The routines, public for the steps' tests.
  engine::Routine StoryCell();
  engine::Routine LeftRightButton(DefineEnum::TutorialType type);
  // The bubble once the row's part exists (the tabs make their rows in their first frame).
  engine::Routine BubbleWithRow(DefineEnum::TutorialType step, int32_t index, const char* row, const char* part);
  engine::Routine Part5liveMove();
  engine::Routine Part6liveMove(engine::Handle<engine::GameObject> cellObject);
  engine::Routine NextStageMove(engine::Handle<engine::GameObject> cellObject);
  engine::Routine MoveCell(float move);
  engine::Routine MoveCharacterCell(float move);
  engine::Routine MoveCharacterMoreCell(float move);

 private:
  // Makes bubble index of the step table on target; null (logged) when the target or the
  // template is missing.
  TutorialObject* MakeBubble(DefineEnum::TutorialType step, int32_t index, engine::GameObject* target);
  // Removes the bubbles of the indices: destroyed, or marked to go after their time.
  void RemoveBubbles(int32_t first, int32_t last, bool destroy);
  static std::optional<size_t> FlagOf(DefineEnum::TutorialType type);
  void SetFlag(DefineEnum::TutorialType type);
  // Starts a forced touch on target, or leaves the step undone (logged) when it is missing.
  void StartForcedTouch(engine::GameObject* target,
                        engine::Routine (TutorialManager::*routine)(engine::Handle<engine::GameObject>));
  void StartPlacement(engine::Routine routine);
  // The window over the button: its rectangle and the hand at the button's centre in the
  // window's space, the rectangle of the measured sprite's size. False when either is gone.
  bool PlaceOver(engine::GameObject* button, engine::GameObject* measured);
  // The window's common steps: shown, then placed every frame for its 0.5 of fixed step.
  engine::Routine FollowTarget(engine::Handle<engine::GameObject> button, engine::Handle<engine::GameObject> measured);
  void HideForceWindow();
  void LevelUpStep(DefineEnum::TutorialType type);
  // How far the character list goes up from its rest height to show the row at its top.
  float RowScroll(engine::GameObject* row) const;
  void AdvanceLevelUpChain();
  // fromRest: the distance is counted from the list's rest height (ChaaracterY), not from
  // where the list stands.
  engine::Routine ScrollContent(engine::Handle<engine::GameObject> content, float duration, float distance,
                                bool fromRest);

  engine::Handle<engine::GameObject> m_ForcedTarget;
  engine::RoutineHandle m_placement;
};
