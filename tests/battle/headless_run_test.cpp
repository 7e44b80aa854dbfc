// The game binary without a window: it goes through the logo and the title (about 135
// frames) into the battle, presses start, plays, and stops at a frame count or a wave with
// a summary line.
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "headless_run_fixture.h"

namespace battletest {
namespace {

TEST_F(HeadlessRunTest, PlaysFromAFreshSaveUntilTheWaveAndKeepsItsProgress) {
  const CommandResult first = Run("--until-wave 3");
  ASSERT_EQ(first.exitCode, 0) << first.out;
  EXPECT_NE(first.out.find("wave 3 (highest 3), gold "), std::string::npos) << first.out;

  // The save took the progress: the next run starts at wave 3 and stops once it is pressed
  // on, a few frames after the start-up road (--waves is the other name of --until-wave).
  const CommandResult again = Run("--waves 3");
  ASSERT_EQ(again.exitCode, 0) << again.out;
  const size_t frames = again.out.find("frames ");
  ASSERT_NE(frames, std::string::npos) << again.out;
  EXPECT_NE(again.out.find("wave 3 (highest 3)"), std::string::npos) << again.out;
  EXPECT_LT(std::stoi(again.out.substr(frames + 7)), 135 + 10) << again.out;
}

// From wave 10 on, a game read back from its save shows the interstitial at once; the pause
// around it ends on the continue button, which the automatic run presses as a player would.
TEST_F(HeadlessRunTest, AGameResumedPastWaveTenPlaysOnAfterTheInterstitial) {
  const CommandResult first = Run("--until-wave 11 --quiet");
  ASSERT_EQ(first.exitCode, 0) << first.out;
  ASSERT_NE(first.out.find("wave 11 (highest 11)"), std::string::npos) << first.out;

  const CommandResult again = Run("--until-wave 12 --frames 20000 --quiet");
  ASSERT_EQ(again.exitCode, 0) << again.out;
  EXPECT_NE(again.out.find("wave 12 (highest 12)"), std::string::npos) << again.out;
}

// The review prompt opens once a save has played wave 20 and holds the battle until it is
// answered: the automatic run answers it and plays on (it stood still in wave 20 for ever).
TEST_F(HeadlessRunTest, TheAutomaticRunAnswersTheReviewPromptAndPlaysPastWaveTwenty) {
  ASSERT_EQ(Run("--until-wave 2 --quiet").exitCode, 0);
  nlohmann::json save = DumpSave(SavePath());
  ASSERT_TRUE(save.is_object()) << save;
  save["m_nNowWave"] = 20;
  save["m_nLastPlayWave"] = 20;
  save["bReviewPopupCompleteFlag"] = false;
  // The level-up hints after waves 2 to 5 would hold the next wave for the player.
  for (const size_t hint : {8u, 9u, 10u, 11u}) save["m_bTutorialProgress"][hint] = true;
  const std::string json = (dir / "wave20.json").string();
  std::ofstream(json) << save.dump();
  ASSERT_EQ(RunCommand(std::string(QB_SAVETOOL) + " pack '" + json + "' '" + SavePath() + "' 2>&1").exitCode, 0);

  const CommandResult r = Run("--until-wave 22 --frames 12000 --quiet");
  ASSERT_EQ(r.exitCode, 0) << r.out;
  // A perfect clear may skip a wave: any wave from 22 on.
  const size_t at = r.out.find("wave ");
  ASSERT_NE(at, std::string::npos) << r.out;
  EXPECT_GE(std::stoi(r.out.substr(at + 5)), 22) << r.out;
  EXPECT_EQ(DumpSave(SavePath()).value("bReviewPopupCompleteFlag", false), true) << "the prompt was shown";
}

// Saves not flushed to storage play the same run and leave the same kind of save behind.
TEST_F(HeadlessRunTest, WithoutFlushingTheRunAndItsSaveAreTheSame) {
  const CommandResult flushed = Run("--until-wave 3 --seed 24 --quiet");
  ASSERT_EQ(flushed.exitCode, 0) << flushed.out;
  std::filesystem::remove_all(DataDir());
  const CommandResult unflushed = Run("--until-wave 3 --seed 24 --quiet --no-sync");
  ASSERT_EQ(unflushed.exitCode, 0) << unflushed.out;
  EXPECT_EQ(unflushed.out, flushed.out);
  EXPECT_FALSE(std::filesystem::exists(DataDir() / "persistent" / "SaveData.Data")) << "no staging file left";
  const CommandResult again = Run("--waves 3 --quiet --no-sync");
  ASSERT_EQ(again.exitCode, 0) << again.out;
  EXPECT_NE(again.out.find("wave 3 (highest 3)"), std::string::npos) << again.out;
}

TEST_F(HeadlessRunTest, StopsAfterTheFramesAsked) {
  const CommandResult r = Run("--frames 300");
  ASSERT_EQ(r.exitCode, 0) << r.out;
  EXPECT_NE(r.out.find("wave 1 (highest 1), gold "), std::string::npos) << r.out;
  EXPECT_NE(r.out.find(", frames 300, waves lost 0\n"), std::string::npos) << r.out;
}

// One progress line per wave reached, on stderr, then the exit line last; none with --quiet.
TEST_F(HeadlessRunTest, TellsEachWaveReachedUnlessQuiet) {
  const CommandResult r = RunWithStderr("--until-wave 3");
  ASSERT_EQ(r.exitCode, 0) << r.out;
  std::vector<std::string> progress;
  std::string last;
  std::istringstream lines(r.out);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("wave ", 0) == 0 && line.find("game s per wall s") != std::string::npos) progress.push_back(line);
    last = line;
  }
  ASSERT_EQ(progress.size(), 3u) << r.out;
  for (size_t i = 0; i < progress.size(); ++i) {
    SCOPED_TRACE(progress[i]);
    EXPECT_EQ(progress[i].rfind("wave " + std::to_string(i + 1) + ", gold ", 0), 0u);
    EXPECT_NE(progress[i].find(", frames "), std::string::npos);
    EXPECT_NE(progress[i].find(", game time 0:"), std::string::npos);
  }
  EXPECT_EQ(last.rfind("wave 3 (highest 3), gold ", 0), 0u) << r.out;

  std::filesystem::remove_all(DataDir());
  const CommandResult quiet = RunWithStderr("--until-wave 3 --quiet");
  ASSERT_EQ(quiet.exitCode, 0) << quiet.out;
  EXPECT_EQ(quiet.out.find("game s per wall s"), std::string::npos) << quiet.out;
  EXPECT_NE(quiet.out.find("wave 3 (highest 3), gold "), std::string::npos) << quiet.out;
}

TEST_F(HeadlessRunTest, QuittingMidWaveSavesTheGoldCollectedSinceTheWaveStarted) {
  const std::string logFile = (dir / "run.log").string();
  const CommandResult r = Run("--frames 3735 --seed 3 -v --log-file '" + logFile + "'");
  ASSERT_EQ(r.exitCode, 0) << r.out;
  std::stringstream log;
  log << std::ifstream(logFile).rdbuf();
  // The run must stop mid-wave with gold credited since the wave's own save at its start.
  const std::string text = log.str();
  const size_t waveStart = text.rfind(" starts");
  ASSERT_NE(waveStart, std::string::npos);
  ASSERT_NE(text.find("ledger: credit gold", waveStart), std::string::npos)
      << "no gold credited since the last wave start: choose another frame count";

  const nlohmann::json save = DumpSave((DataDir() / "persistent" / "SuperSaveData.Data").string());
  ASSERT_TRUE(save.is_object());
  const size_t gold = r.out.find("gold ");
  ASSERT_NE(gold, std::string::npos) << r.out;
  std::string shown = r.out.substr(gold + 5, r.out.find(", frames", gold) - gold - 5);
  std::erase(shown, ',');
  EXPECT_EQ(save.value("m_nGold", int64_t{-1}), std::stoll(shown)) << r.out;
}

}  // namespace
}  // namespace battletest
