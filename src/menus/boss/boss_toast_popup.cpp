/*
 * Runs the life of the notice from one clock, DeleteTime, which UpdatePopup advances on each call.
 * The background sprite's alpha is the master value: both labels copy it, and the fade writes only
 * to the background until the end.
 */
#include "menus/boss/boss_toast_popup.h"

#include "engine/core/time.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/remap.h"
#include "engine/ui/sprite.h"
#include "menus/boss/boss_texts.h"

void BossToastPopup::InitializePopup() {
  BindPopupParts();
  SetAppearAnimationType(DefineEnum::PopupAnimationType::BossToast);
  menus::SetBossFont(TextLabel1);
  menus::SetBossFont(TextLabel2);
}

void BossToastPopup::StartPopup() {
  menus::SetBossLabel(TextLabel1, menus::BossText("BossIngame_LevelUpText"));
  menus::SetBossLabel(TextLabel2, menus::BossText("BossIngame_RewardUpText"));
}

void BossToastPopup::UpdatePopup() {
  const float step = engine::Time::fixedDeltaTime();
  DeleteTime += step;
  engine::GameObject* me = gameObject();
  engine::Vec3 p = me->localPosition();
  p.y += kRiseSpeed * step;
  me->SetLocalPosition(p);

  engine::ui::Sprite* background = BackgroudnSprite.get();
  // Read before the fade below writes it, so the labels trail the background by one update during
  // the fade.
  const float alpha = background ? background->alpha() : 1.f;
  for (const auto* line : {&TextLabel1, &TextLabel2})
    if (engine::ui::Label* l = line->get()) l->SetAlpha(alpha);
  if (DeleteTime < kStandTime) return;
  // At DeleteTime 1.15 this is 0.5, so the background stands at half alpha.
  const float t = (DeleteTime - kStandTime) / kFadeTime;
  if (background) background->SetAlpha(1.f - t);
  if (t < 1.f || me->destroyRequested()) return;
  // The last step can carry t beyond 1 and the alpha below 0, so background and labels are set to
  // exactly 0 before the object goes.
  if (background) background->SetAlpha(0);
  for (const auto* line : {&TextLabel1, &TextLabel2})
    if (engine::ui::Label* l = line->get()) l->SetAlpha(0);
  engine::GameObject::Destroy(MeObject());
}

bool BossToastPopup::SetLines(const std::string& line1, const std::string& line2) {
  engine::ui::Label* a = TextLabel1.get();
  engine::ui::Label* b = TextLabel2.get();
  // Both labels or neither: with one missing, no text is changed.
  if (!a || !b) return false;
  a->SetText(line1);
  b->SetText(line2);
  return true;
}

void BossToastPopup::RemapReferences(const engine::CloneMap& map) {
  PopupBase::RemapReferences(map);
  engine::templates::Remap(TextLabel1, map);
  engine::templates::Remap(TextLabel2, map);
}

QB_REGISTER_COMPONENT(BossToastPopup) {
  r.Inherit<OrvPopup::PopupBase>();
  r.Field("TextLabel1", &BossToastPopup::TextLabel1);
  r.Field("TextLabel2", &BossToastPopup::TextLabel2);
  r.Field("DeleteTime", &BossToastPopup::DeleteTime);
}
