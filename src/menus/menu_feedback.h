#pragma once
// What the menu rows show and play around an upgrade, and whom they tell, through the
// battle scene's services: the upgrade flash on a row's icon with the button sound, the
// level-up at the hero with its floating text and sound, the tutorial, the popups. Every
// call does nothing outside the battle scene or while a service is absent.
#include "data/define_enum.h"

class DataManager;

namespace engine {
class GameObject;
}

namespace menus {

// The upgrade flash on the row's icon and SFX_Button_Press.
void PlayRowUpgrade(engine::GameObject* icon);
// The upgrade flash alone.
void PlayRowFlash(engine::GameObject* icon);
// The button sound alone.
void PlayButtonPress();
// LevelUpEffect at the hero and the floating text of `text` over it.
void ShowHeroLevelUp(DefineEnum::EffectType text = DefineEnum::EffectType::LevelUpEffect);
// SFX_Recovery_02, the level-up sound.
void PlayLevelUpSound();
// Ends a tutorial step through the battle's tutorial.
void EndTutorial(DefineEnum::TutorialType type);
// Opens a popup on top of the others; false when it was refused or has no template.
bool OpenPopup(DefineEnum::PopupType type);
// Popups on the stack (toasts not counted); 0 outside the battle scene.
int OpenPopupCount();

}  // namespace menus
