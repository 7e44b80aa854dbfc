#pragma once
// The play-through's steps, in the order a player meets them: one row each, with the name
// of its screenshot and a line for docs/playthrough.md. A step plays on from where the one
// before left the game; a later stretch may begin from a packed save (Trip::PackSave) and a
// restart (Trip::Restart). Adding a step is adding a row and its function.
#include <cstdint>
#include <string>
#include <vector>

#include "player.h"

namespace qbtools {
class WebServer;
}

namespace playthrough {

// What the steps share: the player, the stand-in web server and the data folder.
struct Trip {
  Player& player;
  qbtools::WebServer& web;
  std::string dataDir;
  std::string saveTool;  // the save tool's program, for packed saves

  // The save file as the save tool prints it ("" when it cannot be read).
  std::string DumpSave() const;
  // Ends the running game, rewrites its save through the save tool (dumped, the top-level
  // numbers of `edits` set, packed again) and starts the game again, through the logo and
  // title to the battle. False when any part fails.
  bool PackSaveAndRestart(const std::vector<std::pair<std::string, int64_t>>& edits);
  // Ends the game and starts it again from its data folder, through logo and title to the
  // battle.
  bool Restart();
};

struct Step {
  const char* id;     // the screenshot's name: docs/playthrough/NN-<id>.png
  const char* title;  // its line in docs/playthrough.md
  void (*run)(Trip&);
};

const std::vector<Step>& Steps();

// Shared by the steps: the title's touch to start pressed and the battle scene running.
bool StartFromTitle(Trip& trip);
// The battle controller is up and playing a wave.
bool InBattle();
// Plays on by the buttons a player presses to keep going until wave `wave` is being played.
bool PlayToWave(Player& p, int wave, int maxFrames);
// One beat of it: a button that waits pressed, else the attack (or, hurt, the heal) held.
void PlayOneBeat(Player& p);

// Each step's function, by the file it lives in.
void LogoStep(Trip&);
void TitleStep(Trip&);
void TouchToStartStep(Trip&);
void WelcomeStep(Trip&);
void FirstWavesStep(Trip&);
void HeldAttackAndHealStep(Trip&);
void TreasureChestStep(Trip&);
void WaveTenStep(Trip&);
void CharacterTabStep(Trip&);
void SkillTabStep(Trip&);
void SkillButtonStep(Trip&);
void AchievementTabStep(Trip&);
void StoryTabStep(Trip&);
void PlayRewardStep(Trip&);
void FreeMagicStoneStep(Trip&);
void GoldBuyStep(Trip&);
void BuffAdStep(Trip&);
void SettingsStep(Trip&);
void QuitConfirmationStep(Trip&);
void RestartStep(Trip&);
void HurdleRewardStep(Trip&);

}  // namespace playthrough
