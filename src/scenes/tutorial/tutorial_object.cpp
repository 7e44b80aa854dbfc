/*
 * Runs a bubble's life: its maker sets text and arrows, and removal comes at once through Delete
 * or by a countdown that Bomb arms and Update carries out.
 */
#include "scenes/tutorial/tutorial_object.h"

#include "engine/core/time.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/remap.h"
#include "framework/text/text_manager.h"

void TutorialObject::Awake() {
  ArrowActiveSetting();
  if (OrvTextLanguage::TextManager* texts = OrvTextLanguage::TextManager::instance())
    texts->SetFont(TutorialLabel.get());
}

void TutorialObject::Update() {
  if (!bDeleteFlag) return;
  DeleteTime += engine::Time::deltaTime();
  // At exactly 10 the bubble still stays; only a larger sum removes it.
  if (DeleteTime <= scenes::kTutorialBubbleLife) return;
  bDeleteFlag = false;
  gameObject()->SetActive(false);
  engine::GameObject::Destroy(gameObject());
}

void TutorialObject::LabelSetting(const std::string& text) {
  if (engine::ui::Label* label = TutorialLabel.get()) label->SetText(text);
}

void TutorialObject::ArrowActiveSetting() {
  // Stops at the shorter list, so a template with fewer than eight arrows is not read past its
  // end.
  for (size_t i = 0; i < Arrow.size() && i < arrowActive.size(); ++i)
    if (engine::GameObject* arrow = Arrow[i].get()) arrow->SetActive(arrowActive[i]);
}

void TutorialObject::Bomb() {
  // A repeated call does not restart the count, since DeleteTime is kept.
  if (gameObject()->activeInHierarchy()) bDeleteFlag = true;
}

void TutorialObject::Delete() {
  if (engine::GameObject* me = gameObject(); me && !me->destroyRequested()) engine::GameObject::Destroy(me);
}

void TutorialObject::RemapReferences(const engine::CloneMap& map) {
  // Without this a cloned bubble's handles would still mean the source's arrows and label.
  for (auto& arrow : Arrow) engine::templates::Remap(arrow, map);
  engine::templates::Remap(TutorialLabel, map);
}

QB_REGISTER_COMPONENT(TutorialObject) {
  r.Field("Arrow", &TutorialObject::Arrow);
  r.Field("TutorialLabel", &TutorialObject::TutorialLabel);
  r.Field("m_nIndex", &TutorialObject::m_nIndex);
}
