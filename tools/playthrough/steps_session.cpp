// Whole sessions: the game ended and started again, and a later stretch from a packed save.
#include "app/autopilot.h"
#include "data/data_manager.h"
#include "framework/popup/popup_manager.h"
#include "steps.h"

namespace playthrough {

namespace {
DataManager* DM() { return DataManager::instance(); }
}  // namespace

void RestartStep(Trip& trip) {
  Player& p = trip.player;
  const int wave = DM()->m_nLastPlayWave;
  const int attack = DM()->m_nHeroAttLevel;
  const int skill = DM()->m_vHeroSkillData[0]->nSkillLevel;
  if (!trip.Restart()) return;
  p.Check(DM()->m_nLastPlayWave == wave, "the highest wave restored");
  p.Check(DM()->m_nHeroAttLevel == attack, "the attack level restored");
  p.Check(DM()->m_vHeroSkillData[0]->nSkillLevel == skill, "the skill level restored");
  PlayToWave(p, 1, 60 * 20);
}

void HurdleRewardStep(Trip& trip) {
  Player& p = trip.player;
  // A player at wave 100: the hurdle there stops the hero, and the lost wave pays its reward.
  if (!trip.PackSaveAndRestart({{"m_nNowWave", 100}, {"m_nLastPlayWave", 100}})) return;
  p.Check(DM()->m_nLastPlayWave == 100, "the packed save's wave");
  const std::string ok = "UIRoot/PopupParent/HudleRewardPopup(Clone)/Window/OkButton";
  bool shown = false;
  const long end = p.eng().time().frameCount + 60 * 900;
  while (!shown && p.eng().time().frameCount < end && !p.eng().quitRequested()) {
    shown = Player::Active(ok);
    if (shown) break;
    PlayOneBeat(p);
  }
  if (!p.Check(shown, "the hurdle reward's window at wave 100")) return;
  p.Frames(20);
  p.Shot();
  p.Press(ok);
  p.Check(p.RunUntil([] { return OrvPopup::PopupManager::instance()->PopupOpenCount() == 0; }, 60 * 3),
          "the hurdle window closed");
}

}  // namespace playthrough
