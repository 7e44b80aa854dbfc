#include "popups/toast_popup.h"

#include "engine/core/time.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/remap.h"
#include "engine/ui/sprite.h"
#include "framework/text/text_manager.h"

void ToastPopup::InitializePopup() {
  BindPopupParts();
  SetAppearAnimationType(DefineEnum::PopupAnimationType::Toast);
  if (OrvTextLanguage::TextManager* texts = OrvTextLanguage::TextManager::instance()) texts->SetFont(TextLabel.get());
}

void ToastPopup::RiseAndFade(OrvPopup::PopupBase& toast, float& deleteTime, engine::ui::Widget* background,
                             std::initializer_list<engine::ui::Widget*> followers) {
  const float s = engine::Time::fixedDeltaTime();
  deleteTime += s;
  engine::GameObject* me = toast.gameObject();
  engine::Vec3 p = me->localPosition();
  p.y += kRiseSpeed * s;
  me->SetLocalPosition(p);

  // The followers take the background's alpha, one frame behind its fade-out.
  if (background)
    for (engine::ui::Widget* w : followers)
      if (w) w->SetAlpha(background->alpha() / kBackgroundAlpha);
  if (deleteTime < kStandTime) return;
  const float fade = (deleteTime - kStandTime) / kFadeTime;
  if (background) background->SetAlpha(kBackgroundAlpha - kBackgroundAlpha * fade);
  if (fade < 1 || me->destroyRequested()) return;
  if (background) background->SetAlpha(0);
  for (engine::ui::Widget* w : followers)
    if (w) w->SetAlpha(0);
  engine::GameObject::Destroy(toast.MeObject());
}

void ToastPopup::UpdatePopup() { RiseAndFade(*this, DeleteTime, BackgroudnSprite.get(), {TextLabel.get()}); }

void ToastPopup::RemapReferences(const engine::CloneMap& map) {
  PopupBase::RemapReferences(map);
  engine::templates::Remap(TextLabel, map);
}

bool ToastPopup::SetMessage(const std::string& text) {
  engine::ui::Label* label = TextLabel.get();
  if (!label) return false;
  label->SetText(text);
  return true;
}

QB_REGISTER_COMPONENT(ToastPopup) {
  r.Inherit<OrvPopup::PopupBase>();
  r.Field("TextLabel", &ToastPopup::TextLabel);
  r.Field("DeleteTime", &ToastPopup::DeleteTime);
}
