// The battle: waves played by the buttons a player presses, the held attack and heal, a
// treasure chest, a skill.
#include "app/autopilot.h"
#include "app/touch_by_path.h"
#include "battle/game_main.h"
#include "battle/hero_object.h"
#include "data/common_header.h"
#include "data/data_manager.h"
#include "steps.h"

namespace playthrough {

namespace {

DataManager* DM() { return DataManager::instance(); }

}  // namespace

// The hero's health as a fraction, 1 without a hero.
float HeroHealth() {
  const battle::GameMain* gm = battle::GameMain::Current();
  const battle::HeroObject* hero = gm ? gm->Hero.get() : nullptr;
  if (!hero || hero->stat().HPMax() <= 0) return 1.f;
  return static_cast<float>(hero->stat().HP()) / static_cast<float>(hero->stat().HPMax());
}

// One beat of a player's play: the button that keeps the game going when one waits, else
// during a wave the attack held, or the heal when the hero is hurt.
void PlayOneBeat(Player& p) {
  // The review question after a won wave from wave 20: not now.
  constexpr const char* kReviewNo = "UIRoot/PopupParent/KindReviewPopup(Clone)/Window/NoButton";
  if (Player::Active(kReviewNo)) {
    p.TryPress(kReviewNo);
    p.Frames(20);
    return;
  }
  // Its thanks after the answer.
  constexpr const char* kTextOk = "UIRoot/PopupParent/TextPopup(Clone)/Window/OkButton";
  if (Player::Active(kTextOk)) {
    p.TryPress(kTextOk);
    p.Frames(20);
    return;
  }
  const std::string press = app::ButtonToKeepPlaying();
  if (press == app::kForcedTouch) {
    if (const auto at = app::ForcedTouchPoint()) p.TapAt(*at);
    return;
  }
  if (!press.empty()) {
    p.TryPress(press);
    return;
  }
  const DataManager* dm = DM();
  if (!InBattle() || !dm) {
    p.Frames(1);
    return;
  }
  // Between waves the big button starts the next one (the first always waits for it).
  for (const char* start : {"UIRoot/Hud/NextWavePanel/AutoButton2", "UIRoot/Hud/NextWavePanel/AutoButton"})
    if (dm->m_eGameState != DefineEnum::GameState::PLAY && Player::Active(start) && app::InView(start)) {
      p.Press(start, 1);
      return;
    }
  if (dm->m_eGameState == DefineEnum::GameState::PLAY && !dm->m_bGamePause) {
    const char* button = HeroHealth() < 0.5f ? "UIRoot/Hud/HealButton" : "UIRoot/Hud/AttackButton";
    if (Player::Active(button)) {
      p.Hold(button, 30, 1);
      return;
    }
  }
  p.Frames(1);
}

bool PlayToWave(Player& p, int wave, int maxFrames) {
  // The fights are the game's own automatic player's (the autopilot's), with the attack and
  // heal held and the buttons that keep the game going pressed here: from a fresh game the
  // first wave is not won by the held buttons alone.
  CommonHeader::GetInstance().AiSystemFlag = true;
  bool reached = false;
  const long end = p.eng().time().frameCount + maxFrames;
  while (p.eng().time().frameCount < end && !p.eng().quitRequested()) {
    const DataManager* dm = DM();
    reached = InBattle() && dm && dm->m_nNowWave >= wave && dm->m_eGameState == DefineEnum::GameState::PLAY;
    if (reached) break;
    PlayOneBeat(p);
  }
  CommonHeader::GetInstance().AiSystemFlag = false;
  return reached;
}

void FirstWavesStep(Trip& trip) {
  Player& p = trip.player;
  p.Check(PlayToWave(p, 3, 60 * 120), "wave 3 reached");
  p.Check(DM()->m_nLastPlayWave >= 3, "the highest wave follows");
}

void WaveTenStep(Trip& trip) {
  Player& p = trip.player;
  p.Check(PlayToWave(p, 10, 60 * 60 * 10), "wave 10 reached");
}

void HeldAttackAndHealStep(Trip& trip) {
  Player& p = trip.player;
  // A wave played by hand for a while: the attack held, the heal when the hero is hurt.
  PlayToWave(p, DM()->m_nNowWave, 60 * 30);
  for (int beat = 0; beat < 20; ++beat) PlayOneBeat(p);
  p.Hold("UIRoot/Hud/AttackButton", 60);
  p.Hold("UIRoot/Hud/HealButton", 60);
  p.Check(InBattle() && DM()->m_eGameState != DefineEnum::GameState::NONE, "the battle goes on");
}

void TreasureChestStep(Trip& trip) {
  Player& p = trip.player;
  constexpr const char* kChest = "UIRoot/GameTouchParent/Treasure(Clone)/Chest";
  // A chest comes with some waves from the third on: play on until one crosses the field.
  const int from = DM()->m_nNowWave;
  bool seen = false;
  const long end = p.eng().time().frameCount + 60 * 60 * 30;
  CommonHeader::GetInstance().AiSystemFlag = true;
  while (!seen && p.eng().time().frameCount < end && !p.eng().quitRequested()) {
    seen = Player::Active(kChest);
    if (seen) break;
    PlayOneBeat(p);
  }
  CommonHeader::GetInstance().AiSystemFlag = false;
  if (!p.Check(seen, "a treasure chest crossed the field from wave " + std::to_string(from))) return;
  if (!p.Press(kChest)) return;
  const std::string window = "UIRoot/PopupParent/TreasurePopup(Clone)/Window/";
  p.Check(p.RunUntil([&] { return Player::Active(window); }, 60 * 3), "the chest's window opens");
  p.Frames(20);  // its opening
  p.Shot();
  // Without magic stones only the plain take and the advertisement are offered.
  const std::string get = window + (Player::Active(window + "GetButton2") ? "GetButton2" : "GetButton");
  const int64_t gold = DM()->m_nGold;
  if (!p.Press(get)) return;
  p.Check(p.RunUntil([&] { return DM()->m_nGold > gold; }, 60 * 8), "the chest's gold is paid");
  p.Check(p.RunUntil([] { return Player::PopupPath("TreasurePopup").empty(); }, 60 * 3), "the window closes");
}

void SkillButtonStep(Trip& trip) {
  Player& p = trip.player;
  constexpr const char* kSkill = "UIRoot/Hud/SkillButtons/SkillButton0";
  PlayToWave(p, DM()->m_nNowWave, 60 * 60);
  if (!p.Press(kSkill)) return;
  p.Check(p.RunUntil([&] { return Player::Active(std::string(kSkill) + "/Time"); }, 30), "the skill's cool-down shows");
}

}  // namespace playthrough
