#include "scenes/tutorial/hand_point_script.h"

#include <cmath>

#include "battle/game_main.h"
#include "data/sound_numbers.h"
#include "engine/core/time.h"
#include "engine/templates/component_registry.h"

void HandPointScript::PlayPressEffect() {
  battle::GameMain* gm = battle::GameMain::Current();
  if (!gm) return;
  // The tap point in the interface root's space, where the interface effects stand.
  engine::Vec3 at{};
  if (engine::GameObject* tip = position.get()) {
    at = tip->localPosition();
    if (const engine::GameObject* hand = tip->parent()) at = at + hand->localPosition();
  }
  if (gm->services.effects) gm->services.effects->PlayEffect(DefineEnum::EffectType::KeyPress, at);
  if (gm->services.sounds)
    gm->services.sounds->PlaySound(static_cast<int32_t>(OrvSound::eSound::SFX_Button_Press), false, 0.6f, 1.f);
}

void HandTapAnimation::OnEnable() {
  m_start = engine::Time::realtimeSinceStartup();
  m_taps = 0;
  if (const engine::GameObject* p = picture.get(); p && !m_restKnown) {
    m_rest = p->localPosition();
    m_restKnown = true;
  }
}

// Down over the first quarter of each period, the tap at the bottom, then back up.
void HandTapAnimation::Update() {
  const double t = engine::Time::realtimeSinceStartup() - m_start;
  const int period = static_cast<int>(t / kPeriod);
  const float phase = static_cast<float>(t - period * kPeriod) / kPeriod;
  const float down = phase < kPress ? phase / kPress : std::max(0.f, 1.f - (phase - kPress) / kPress);
  if (engine::GameObject* p = picture.get()) p->SetLocalPosition({m_rest.x, m_rest.y - kDepth * down, m_rest.z});
  if (phase >= kPress && m_taps <= period) {
    m_taps = period + 1;
    if (HandPointScript* h = hand.get()) h->PlayPressEffect();
  }
}

QB_REGISTER_COMPONENT(HandPointScript) {
  r.Field("position", &HandPointScript::position);
  r.Method("PlayPressEffect", &HandPointScript::PlayPressEffect);
}

QB_REGISTER_COMPONENT(HandTapAnimation) {
  r.Field("hand", &HandTapAnimation::hand);
  r.Field("picture", &HandTapAnimation::picture);
}
