#pragma once
// PopupBase: the component on the root of every modal window and toast. It owns the
// appear animation (which tweens run, from where to where, for how long), starts the
// opening once the popup manager has placed the window, and runs the timed closings:
// close and delete, or close for a while so that another window can be stacked over it.
// Concrete popups derive from it and fill in the seven virtual operations.
//
// Waits count one fixed time step per rendered frame (framework/popup/fixed_step_wait.h).
#include <cstdint>
#include <functional>
#include <string>

#include "data/define_enum.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"

namespace engine::ui {
class Panel;
class Sprite;
class TweenAlpha;
class TweenPosition;
class TweenRotation;
class TweenScale;
}  // namespace engine::ui

namespace OrvPopup {

class PopupBase : public engine::Component {
  QB_COMPONENT(PopupBase)
 public:
  using CloseDelegate = std::function<void()>;

  DefineEnum::PopupAnimationType ePopupAniType = DefineEnum::PopupAnimationType::UpDown;
  DefineEnum::PopupType ePopupType = DefineEnum::PopupType::EquipTextPopup;
  engine::Handle<engine::ui::TweenPosition> m_TweenPosition;
  engine::Handle<engine::ui::TweenRotation> m_TweenRotation;  // bound by subclasses, never played here
  engine::Handle<engine::ui::TweenScale> m_TweenScale;
  engine::Handle<engine::ui::TweenAlpha> m_TweenAlpha;
  engine::Handle<engine::ui::Panel> m_Panel;
  engine::Handle<engine::GameObject> m_MeObject;
  engine::Handle<engine::GameObject> BackgroundObject;  // the child "BackgroundPanel"
  engine::Handle<engine::ui::Sprite> BackgroudnSprite;  // may be unset
  bool m_bShowInit = false;
  bool m_bSettingComplete = false;
  bool m_bDeletePossibleFlag = false;
  bool m_bKeepCompleteFlag = false;  // never cleared once set
  int32_t PopupCreateNumber = 0;
  CloseDelegate DeleteDelegate;  // run when the back key closes the popup

  // The seven operations, in slot order; all empty here.
  virtual void UpdatePopup() {}      // every frame
  virtual void LateUpdatePopup() {}  // after every frame, after the opening check
  virtual void InitializePopup() {}  // once, when the popup object is created
  virtual void EnablePopup() {}      // each time the object is enabled
  virtual void DisablePopup() {}     // each time it is disabled
  virtual void StartPopup() {}       // once, before the first frame
  virtual void CreateInit() {}       // once, when the manager has placed the popup
  // Writes the message of a popup that shows one (a text popup, a toast); false when this
  // kind has no message label, so the manager needs no concrete popup type.
  virtual bool SetMessage(const std::string&) { return false; }
  // The same for a notice of two lines (the boss toast).
  virtual bool SetLines(const std::string&, const std::string&) { return false; }
  // Fills a special-mission reward toast; false for every other kind.
  virtual bool RewardSetting(int32_t /*missionType*/, int32_t /*completeValue*/, int32_t /*rewardType*/,
                             int32_t /*rewardValue*/) {
    return false;
  }
  // Starts a store gamble (draw, credit, reel) once; false for every other kind, so the
  // store tab opens a gamble by its kind alone.
  virtual bool GambleMaterial() { return false; }

  void SetAppearAnimationType(DefineEnum::PopupAnimationType type) { ePopupAniType = type; }
  // The root's local position and the end points and duration of the type's tweens.
  void PopupAnimationTypeSetting();
  // The type's tween or tweens forward (opening) or backward (closing).
  void AnimationPlay(bool forward);
  // What the waits of the type count to; 0 for Right and unknown types.
  float AnimationPlayTime() const;
  // The ordinary close: reverse tweens, then the manager deletes the popup. A popup that
  // is already closing ignores further closes (a button and the back key in one frame).
  void ClosePopup();
  // The back key's close: DeleteDelegate first when set, then as ClosePopup.
  void AndroidBackKeyPopup();
  // The closing half of a stacking change: reverse tweens, then after the wait
  // m_bDeletePossibleFlag (isDelete) or m_bKeepCompleteFlag. Never deletes by itself.
  void KeepAndDeletePopup(bool isDelete);
  void CreateInitialize() { CreateInit(); }

  // The popup's root: m_MeObject, else the object of this component.
  engine::GameObject* MeObject() const;
  bool isClosing() const { return m_bClosing; }

  // The usual first step of InitializePopup: own object, the first position, rotation,
  // scale and alpha tweens among the children, the panel and the child "BackgroundPanel";
  // what the template already bound is kept.
  void BindPopupParts();

  void Awake() final;
  void Start() final;
  void Update() final;
  void LateUpdate() final;
  void OnEnable() final;
  void OnDisable() final;
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  engine::Routine OpenCeremony();
  engine::Routine DeletePossible();
  engine::Routine AfterPopup(bool isDelete);  // DeleteAfterPopup / KeepAfterPopup

  bool m_bClosing = false;
};

}  // namespace OrvPopup
