/*
 * Turns the rows' requests for effects, sounds, tutorial steps and popups into calls on the
 * current battle's services. Nothing is cached: each call fetches GameMain again and tests the
 * service it needs, so callers need no checks of their own for a missing scene.
 */
#include "menus/menu_feedback.h"

#include "battle/game_main.h"
#include "battle/hero_object.h"
#include "data/data_manager.h"
#include "data/sound_numbers.h"

using namespace DefineEnum;

namespace menus {

namespace {

constexpr float kVolume = 0.6f;

// The sound button and level-up calls share this path, and with it one volume, played once without
// looping.
void Play(OrvSound::eSound sound) {
  if (battle::GameMain* gm = battle::GameMain::Current(); gm && gm->services.sounds)
    gm->services.sounds->PlaySound(OrvSound::ToIndex(sound), false, kVolume, 1.f);
}

}  // namespace

void PlayRowFlash(engine::GameObject* icon) {
  if (battle::GameMain* gm = battle::GameMain::Current(); gm && gm->services.effects)
    gm->services.effects->UIEffect(EffectType::CharacterUpgradeEffect, icon);
}

void PlayButtonPress() { Play(OrvSound::eSound::SFX_Button_Press); }

void PlayRowUpgrade(engine::GameObject* icon) {
  PlayRowFlash(icon);
  PlayButtonPress();
}

// Two independent parts: the effect at the hero's local position and the HUD text, so a missing
// effects service does not stop the text. `text` changes only the HUD part.
void ShowHeroLevelUp(EffectType text) {
  battle::GameMain* gm = battle::GameMain::Current();
  if (!gm) return;
  if (battle::HeroObject* hero = gm->Hero.get()) {
    engine::GameObject* heroObject = hero->gameObject();
    if (gm->services.effects) gm->services.effects->PlayEffect(EffectType::LevelUpEffect, heroObject->localPosition());
    // The HUD port is held weakly and may have expired; lock keeps it alive for the length of the
    // call.
    if (gm->DM)
      if (auto hud = gm->DM->BattlePorts.effects.lock()) hud->HudEffect(text, heroObject, 0, false);
  }
}

void PlayLevelUpSound() { Play(OrvSound::eSound::SFX_Recovery_02); }

void EndTutorial(TutorialType type) {
  if (battle::GameMain* gm = battle::GameMain::Current(); gm && gm->services.tutorial)
    gm->services.tutorial->TutorialEnd(type, false);
}

bool OpenPopup(PopupType type) {
  battle::GameMain* gm = battle::GameMain::Current();
  // The && chain reduces CreatePopup's result to a bool, so a missing scene and a refused popup
  // look the same to the caller.
  return gm && gm->services.popups && gm->services.popups->CreatePopup(type, PopupAddType::Overlap);
}

int OpenPopupCount() {
  const battle::GameMain* gm = battle::GameMain::Current();
  return gm && gm->services.popups ? gm->services.popups->PopupOpenCount() : 0;
}

}  // namespace menus
