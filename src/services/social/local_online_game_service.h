#pragma once
// A local stand-in for the online game service. Sign-in answers as scripted; reports and
// screens are recorded; saved games are files in a folder under the data folder, each one
// snapshot written atomically. Every answer comes after a delay of real time, through the
// main loop (from a worker thread when asked), or never, as its script says. Tests script
// it; the game runs it with its defaults (signs in, every request succeeds, the picker picks
// the newest snapshot; in the window a picker is set and the player picks).
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/ads/local_timeline.h"
#include "services/social/local_snapshot_picker.h"
#include "services/social/online_game_service.h"

namespace OrvSocial {

enum class LocalAnswer { Succeeds, Fails, NeverAnswers };

struct LocalOnlineGameScript {
  double answerSeconds = 0.3;
  bool signInSucceeds = true;
  // The answers of the next requests of each kind; success when empty.
  std::deque<LocalAnswer> opens;
  std::deque<LocalAnswer> commits;
  std::deque<LocalAnswer> reads;
  // The picker's next choices: a position in the listed entries (newest first), or kCancel.
  // The newest entry when empty; a cancel when nothing is listed.
  std::deque<int> picks;
  static constexpr int kCancel = -1;
};

// One stored snapshot as the picker lists it, with its cover picture.
struct LocalSnapshot {
  SavedGameMetadata metadata;
  std::vector<uint8_t> cover;
  int64_t writtenMillis = 0;
};

class LocalOnlineGameService : public IOnlineGameService {
 public:
  // The snapshots' folder: "CloudSaves" in the persistent data folder.
  static std::string Folder();

  void Activate(bool enableSavedGames, bool debugLogging) override;
  void Authenticate(AuthenticateCallback callback) override;
  void ReportProgress(const std::string& achievementId, double progress) override;
  void ReportScore(const std::string& leaderboardId, int64_t score) override;
  void ShowAchievementsUI() override;
  void ShowLeaderboardUI() override;
  std::string PlayerName() const override { return m_signedIn ? "Local player" : ""; }

  void OpenWithAutomaticConflictResolution(const std::string& filename, OpenCallback callback) override;
  void CommitUpdate(const SavedGameMetadata& game, const SavedGameMetadataUpdate& update, std::vector<uint8_t> data,
                    OpenCallback callback) override;
  void ShowSelectSavedGameUI(const std::string& title, int maxDisplayedSavedGames, bool showCreateSaveUI,
                             bool showDeleteSaveUI, SelectCallback callback) override;
  void ReadBinaryData(const SavedGameMetadata& game, ReadCallback callback) override;
  void Delete(const SavedGameMetadata& game) override;

  void DispatchEvents() override { m_timeline.Dispatch(); }

  // The stored snapshots, newest first; unreadable files are left out.
  std::vector<LocalSnapshot> List() const;
  // Writes one snapshot file atomically; false with the reason when it could not be stored.
  static bool Store(const LocalSnapshot& snapshot, const std::vector<uint8_t>& data, std::string* error = nullptr);
  static std::string PathOf(const std::string& filename);

  // The picker's line for one snapshot: its description and played time.
  static std::string PickerCaption(const LocalSnapshot& snapshot);

  LocalOnlineGameScript script;
  // Set in the window: the picker waits for the player instead of the scripted picks.
  std::shared_ptr<ILocalSnapshotPicker> picker;
  OrvAds::LocalTimeline& timeline() { return m_timeline; }
  std::vector<std::string> calls;

 private:
  // Runs answer(ok) after the scripted delay, or never, as the next scripted answer says.
  void Answer(std::deque<LocalAnswer>& answers, std::function<void(bool ok)> answer);

  bool m_signedIn = false;
  OrvAds::LocalTimeline m_timeline;
};

}  // namespace OrvSocial
