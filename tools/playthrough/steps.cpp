/*
 * Keeps the ordered table that ties each screenshot id and title to its step function, and two
 * helpers the steps share. Later rows lean on what earlier ones leave behind: character-tab buys
 * attack levels before first-waves fights, and skill-tab buys the skill that skill-button then
 * uses. StartFromTitle serves the first start and both restarts in Trip, and relies on InBattle to
 * tell when the battle scene is up.
 */
#include "steps.h"

#include "battle/game_main.h"
#include "data/data_manager.h"

namespace playthrough {

// Built on the first call and kept until the program ends, so the returned reference stays valid
// for callers.
const std::vector<Step>& Steps() {
  static const std::vector<Step> steps = {
      {"logo", "The logo scene, then the title", LogoStep},
      {"title", "The title: the sign-in answered by the stand-in web server, the touch to start shown", TitleStep},
      {"touch-to-start", "Touch to start: the battle scene, waiting for the first wave", TouchToStartStep},
      {"welcome", "The welcome story read through, the tutorial's first bubbles and forced touches", WelcomeStep},
      {"character-tab", "Character tab: the welcome gold spent on attack, and a companion level", CharacterTabStep},
      {"first-waves", "Waves 1 to 3: the start and next buttons, the attack held (the heal when hurt), beside the automatic player",
       FirstWavesStep},
      {"held-attack-heal", "The attack and heal buttons held once more, mid-wave", HeldAttackAndHealStep},
      {"play-reward", "Play-time reward popup opened and closed", PlayRewardStep},
      {"free-magic-stones", "Free magic stones: the hub and the factory opened, both closed", FreeMagicStoneStep},
      {"buff-ad", "Buff advertisement: watched through the stand-in advertisement, the game resumed", BuffAdStep},
      {"settings", "Settings opened and closed", SettingsStep},
      {"quit-confirmation", "The back key's quit confirmation, cancelled", QuitConfirmationStep},
      {"wave-ten", "Played on to wave 10: the skill, story and achievement tabs open", WaveTenStep},
      {"skill-tab", "Skill tab: the first skill bought", SkillTabStep},
      {"skill-button", "The bought skill used from its button", SkillButtonStep},
      {"achievement-tab", "Achievement tab: a due achievement claimed", AchievementTabStep},
      {"story-tab", "Story tab: the newest chapter's move button", StoryTabStep},
      {"restart", "The game ended and started again: the save restored", RestartStep},
      {"hurdle-reward", "Hurdle reward at wave 100, from a packed save", HurdleRewardStep},
  };
  return steps;
}

// Holds between waves too, since the game state is not looked at; PlayToWave tests for PLAY
// itself.
bool InBattle() {
  const battle::GameMain* gm = battle::GameMain::Current();
  return gm && gm->DM && !gm->startFailure;
}

bool StartFromTitle(Trip& trip) {
  Player& p = trip.player;
  // After a restart the logo still has to pass, so the wait is 1200 frames, twice the default of
  // Press.
  if (!p.Press("UIRoot/Title/TouchArea", 60 * 20)) return false;
  return p.Check(p.RunUntil(InBattle, 60 * 10), "the battle scene starts");
}

}  // namespace playthrough
