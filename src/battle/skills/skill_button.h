#pragma once
// SkillButton: one of the ten skill buttons of the battle screen. A press (or the automatic
// skill use) fires its skill: a timed skill raises its active flag for a while and then
// cools down, the super attack arms itself for the hero's next hit, and the two area skills
// strike or freeze every monster on screen and then cool down. The button shows the time
// left over a fill overlay and keeps the saved skill state current every frame, so that a
// reload resumes an active or cooling skill. In boss mode a skill cannot be used and its
// clocks stand still.
//
// The phases are timed by routines on the button (their own clocks end a phase); the
// per-frame update counts the same phase for the display.
#include <cstdint>
#include <string>

#include "data/define_enum.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "framework/sound/sound_list.h"

class DataManager;

namespace engine {
class GameObject;
namespace ui {
class Label;
class Sprite;
}  // namespace ui
}  // namespace engine

namespace battle {

class GameMain;

class SkillButton : public engine::Component {
  QB_COMPONENT(SkillButton)

 public:
  void Awake() override;
  void Update() override;

  // The creation step again: overlay empty, the shared font on the labels.
  void Reset();
  void UseSkill();
  // The button is shown and idle.
  bool isComplete() const;
  // The unlocked or locked look, with the unlock condition's text.
  void SkillButtonLockCheck();
  // Resumes the saved state of the skill once the save is loaded.
  void InitUseSkill();
  // The armed super attack has hit: the camera shakes and the cool-down starts.
  void SuperAttackSkillUse();
  void SkillReset();
  // For the super attack only: the creation step again.
  void StopSkill();
  void SuperAttack(int32_t index);

  // ---- Widgets, given when the scene is built ----
  engine::Handle<engine::ui::Label> SkillNameLabel;
  engine::Handle<engine::ui::Sprite> SkillCoolTimeSprite;
  engine::Handle<engine::ui::Sprite> SkillButtonSprite;
  engine::Handle<engine::ui::Label> SkillButtonLockLabel;
  engine::Handle<engine::ui::Sprite> SkillButtonShadow;
  engine::Handle<engine::ui::Label> SkillCoolTimeLabel;
  engine::Handle<GameMain> gm;

  // ---- State ----
  float m_fNowCoolTime = 0.f;
  bool ResetFlag = false;
  float m_fCoolTime = 1.f;
  int32_t m_nSkillIndex = 0;
  std::string format = "{0:d2}:{1:d2}";
  DefineEnum::SkillCollTimeType m_eSkillCollTimeState = DefineEnum::SkillCollTimeType::None;
  std::string CoolTimeText;
  // The phase text, shown afresh with the time on the next frame.
  void SetCoolTimeText(std::string text);

  // The overlay's fill (0 without an overlay).
  float Fill() const;
  // "01:15" for 75.9 s: whole minutes and seconds, hours not shown.
  static std::string TimeText(const std::string& format, float seconds);

 private:
  // The whole seconds the time label shows now (-1: to be written).
  int32_t m_nShownSeconds = -1;

  engine::Routine ShootSkillAfterCoolTime(int32_t index, float endTime, float AfterTime);
  engine::Routine ShootSkill(int32_t index, float endTime);
  engine::Routine SuperSkillUseWaitTime(int32_t index, float AfterTime);
  engine::Routine AreaAttackEffect();

  DataManager* DM() const;
  // Game time of this frame for the skill clocks: none outside normal mode.
  float SkillTick() const;
  void SetSaved(DefineEnum::SkillUseDataSaveState state) const;
  void SetSkillFlag(bool on) const;
  void SetFill(float fill) const;
  void ShowTimeLabel(bool shown) const;
  // A cool-down phase of that length begins: saved, flag cleared, its look and text.
  void StartCoolDown(float length);
  // The cool-down look: vertical fill from full (empty for a phase of no length), turned
  // half round.
  void CoolDownLook(float length) const;
  void ArmSuperAttack();
  // The length of a timed skill's active phase.
  float ActiveSeconds() const;
  // Plays an effect on the hero, or raised above a point of the battle layer.
  void EffectOnHero(DefineEnum::EffectType type) const;
  void EffectAbove(DefineEnum::EffectType type, const engine::GameObject* at) const;
  void Sound(OrvSound::eSound sound) const;
  std::string Text(const char* key) const;
};

}  // namespace battle
