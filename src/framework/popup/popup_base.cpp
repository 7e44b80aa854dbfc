#include "framework/popup/popup_base.h"

#include "engine/templates/component_registry.h"
#include "engine/templates/remap.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "engine/ui/tween.h"
#include "framework/popup/fixed_step_wait.h"
#include "framework/popup/popup_manager.h"

namespace OrvPopup {

using DefineEnum::PopupAnimationType;
using engine::Vec3;

namespace {

constexpr float kAppearTime = 0.3f;
constexpr float kToastAlpha = 0.733f;

// Popup tweens count fixed steps per frame, so that they end with the waits that count
// their durations, and go on while the game is paused.
void Configure(engine::ui::Tweener* t, float duration) {
  t->timeBase = engine::ui::TweenTime::FixedStepPerFrame;
  if (duration >= 0) t->duration = duration;
}

template <class T, class V>
void SetUp(const engine::Handle<T>& tween, V from, V to, float duration) {
  if (T* t = tween.get()) {
    t->from = from;
    t->to = to;
    Configure(t, duration);
    t->SetFactor(0);  // the content stands at its start until the opening plays
  }
}

template <class T>
void Play(const engine::Handle<T>& tween, bool forward) {
  if (T* t = tween.get()) t->Play(forward);
}

template <class T>
float Duration(const engine::Handle<T>& tween) {
  const T* t = tween.get();
  return t ? t->duration : 0.0f;
}

template <class T>
void BindIfUnset(engine::Handle<T>& h, T* found) {
  if (!h && found) h = engine::MakeHandle(found);
}

}  // namespace

engine::GameObject* PopupBase::MeObject() const {
  if (engine::GameObject* me = m_MeObject.get()) return me;
  return gameObject();
}

void PopupBase::BindPopupParts() {
  engine::GameObject* me = gameObject();
  if (!me) return;
  BindIfUnset(m_MeObject, me);
  BindIfUnset(m_TweenPosition, me->GetComponentInChildren<engine::ui::TweenPosition>(true));
  BindIfUnset(m_TweenRotation, me->GetComponentInChildren<engine::ui::TweenRotation>(true));
  BindIfUnset(m_TweenScale, me->GetComponentInChildren<engine::ui::TweenScale>(true));
  BindIfUnset(m_TweenAlpha, me->GetComponentInChildren<engine::ui::TweenAlpha>(true));
  BindIfUnset(m_Panel, me->GetComponent<engine::ui::Panel>());
  BindIfUnset(BackgroundObject, me->FindChild("BackgroundPanel"));
}

void PopupBase::PopupAnimationTypeSetting() {
  engine::GameObject* root = gameObject();
  if (!root) return;
  const Vec3 zero{0, 0, 0};
  switch (ePopupAniType) {
    case PopupAnimationType::UpDown:
      root->SetLocalPosition({0, 800, 0});
      SetUp(m_TweenPosition, zero, Vec3{0, -800, 0}, kAppearTime);
      break;
    case PopupAnimationType::Scale1:
      root->SetLocalPosition(zero);
      SetUp(m_TweenScale, zero, Vec3{1, 1, 0}, kAppearTime);
      break;
    case PopupAnimationType::Scale2:
      root->SetLocalPosition(zero);
      SetUp(m_TweenScale, zero, Vec3{1, 1, 1}, kAppearTime);
      SetUp(m_TweenAlpha, 0.0f, 1.0f, kAppearTime);
      break;
    case PopupAnimationType::Left:
      root->SetLocalPosition({720, 0, 0});
      SetUp(m_TweenPosition, zero, Vec3{-720, 0, 0}, kAppearTime);
      break;
    case PopupAnimationType::DownUp:
      root->SetLocalPosition({0, -800, 0});
      SetUp(m_TweenPosition, zero, Vec3{0, 800, 0}, -1.0f);  // the template's duration stays
      break;
    case PopupAnimationType::Toast:
      root->SetLocalPosition(zero);
      SetUp(m_TweenAlpha, 0.0f, kToastAlpha, kAppearTime);
      break;
    case PopupAnimationType::BossToast:
      root->SetLocalPosition(zero);
      SetUp(m_TweenAlpha, 0.0f, 1.0f, kAppearTime);
      break;
    default: break;  // Right: nothing moves
  }
}

void PopupBase::AnimationPlay(bool forward) {
  switch (ePopupAniType) {
    case PopupAnimationType::UpDown:
    case PopupAnimationType::Left:
    case PopupAnimationType::DownUp: Play(m_TweenPosition, forward); break;
    case PopupAnimationType::Scale1: Play(m_TweenScale, forward); break;
    case PopupAnimationType::Scale2:
      Play(m_TweenScale, forward);
      Play(m_TweenAlpha, forward);
      break;
    case PopupAnimationType::Toast:
    case PopupAnimationType::BossToast: Play(m_TweenAlpha, forward); break;
    default: break;
  }
}

float PopupBase::AnimationPlayTime() const {
  switch (ePopupAniType) {
    case PopupAnimationType::UpDown:
    case PopupAnimationType::Left:
    case PopupAnimationType::DownUp: return Duration(m_TweenPosition);
    case PopupAnimationType::Scale1:
    case PopupAnimationType::Scale2: return Duration(m_TweenScale);
    case PopupAnimationType::Toast:
    case PopupAnimationType::BossToast: return Duration(m_TweenAlpha);
    default: return 0;
  }
}

void PopupBase::ClosePopup() {
  if (m_bClosing) return;
  m_bClosing = true;
  AnimationPlay(false);
  StartCoroutine(DeletePossible(), "DeletePossible");
}

void PopupBase::AndroidBackKeyPopup() {
  if (m_bClosing) return;
  if (DeleteDelegate) {
    const CloseDelegate del = DeleteDelegate;  // the delegate may replace itself
    del();
  }
  ClosePopup();
}

void PopupBase::KeepAndDeletePopup(bool isDelete) {
  if (m_bClosing) return;  // its own closing deletes it; the manager notices
  AnimationPlay(false);
  StartCoroutine(AfterPopup(isDelete), isDelete ? "DeleteAfterPopup" : "KeepAfterPopup");
}

engine::Routine PopupBase::OpenCeremony() {
  if (engine::ui::Sprite* s = BackgroudnSprite.get()) {
    s->gameObject()->SetActive(true);
    s->SetAlpha(0);
  }
  co_await framework::FixedStepWait(AnimationPlayTime());
  if (PopupManager* pm = PopupManager::instance()) pm->ClearBusyFlag();
}

engine::Routine PopupBase::DeletePossible() {
  if (PopupManager* pm = PopupManager::instance()) pm->DeleteBackgroundAnimation();
  co_await framework::FixedStepWait(AnimationPlayTime());
  m_bDeletePossibleFlag = true;
  if (PopupManager* pm = PopupManager::instance()) pm->DeletePopup(MeObject());
}

engine::Routine PopupBase::AfterPopup(bool isDelete) {
  co_await framework::FixedStepWait(AnimationPlayTime());
  if (isDelete) m_bDeletePossibleFlag = true;
  else m_bKeepCompleteFlag = true;
}

void PopupBase::Awake() {
  ePopupAniType = PopupAnimationType::UpDown;
  InitializePopup();
}

void PopupBase::Start() { StartPopup(); }

void PopupBase::Update() { UpdatePopup(); }

void PopupBase::LateUpdate() {
  if (m_bSettingComplete && !m_bShowInit && !m_bClosing) {
    AnimationPlay(true);
    m_bShowInit = true;
    StartCoroutine(OpenCeremony(), "OpenCeremony");
  }
  LateUpdatePopup();
}

void PopupBase::OnEnable() { EnablePopup(); }

void PopupBase::OnDisable() { DisablePopup(); }

void PopupBase::RemapReferences(const engine::CloneMap& map) {
  using engine::templates::Remap;
  Remap(m_TweenPosition, map);
  Remap(m_TweenRotation, map);
  Remap(m_TweenScale, map);
  Remap(m_TweenAlpha, map);
  Remap(m_Panel, map);
  Remap(m_MeObject, map);
  Remap(BackgroundObject, map);
  Remap(BackgroudnSprite, map);
}

QB_REGISTER_COMPONENT(PopupBase) {
  r.Field("m_TweenPosition", &PopupBase::m_TweenPosition);
  r.Field("m_TweenRotation", &PopupBase::m_TweenRotation);
  r.Field("m_TweenScale", &PopupBase::m_TweenScale);
  r.Field("m_TweenAlpha", &PopupBase::m_TweenAlpha);
  r.Field("m_Panel", &PopupBase::m_Panel);
  r.Field("m_MeObject", &PopupBase::m_MeObject);
  r.Field("BackgroundObject", &PopupBase::BackgroundObject);
  r.Field("BackgroudnSprite", &PopupBase::BackgroudnSprite);
  r.Method("ClosePopup", &PopupBase::ClosePopup);
  r.Method("AndroidBackKeyPopup", &PopupBase::AndroidBackKeyPopup);
}

}  // namespace OrvPopup
