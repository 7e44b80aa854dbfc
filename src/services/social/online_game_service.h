#pragma once
// The online game service of the platform as the game uses it: sign-in, achievement and
// leaderboard reports and screens, and saved games (open, commit, picker, read, delete).
// Answers may be produced on any thread; they reach their callbacks on the main thread in
// DispatchEvents, which the caller runs once a frame. A request may never be answered.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace OrvSocial {

enum class SavedGameRequestStatus { Success, TimeoutError, InternalError, AuthenticationError, BadInputError };
enum class SelectUIStatus { SavedGameSelected, UserClosedUI, InternalError, TimeoutError, AuthenticationError };

struct SavedGameMetadata {
  std::string Filename;
  std::string Description;
  double TotalTimePlayedSeconds = 0;
  bool IsOpen = false;
};

// What a commit changes besides the data.
struct SavedGameMetadataUpdate {
  std::string Description;
  double PlayedTimeSeconds = 0;
  std::vector<uint8_t> CoverImagePng;
};

class IOnlineGameService {
 public:
  using AuthenticateCallback = std::function<void(bool success, const std::string& error)>;
  using OpenCallback = std::function<void(SavedGameRequestStatus, const SavedGameMetadata&)>;
  using ReadCallback = std::function<void(SavedGameRequestStatus, const std::vector<uint8_t>&)>;
  using SelectCallback = std::function<void(SelectUIStatus, const SavedGameMetadata&)>;

  virtual ~IOnlineGameService() = default;

  // Configures the client (saved games on or off, debug logging) and makes it the active one.
  virtual void Activate(bool enableSavedGames, bool debugLogging) = 0;
  virtual void Authenticate(AuthenticateCallback callback) = 0;
  // Progress 100 unlocks the achievement; outcomes are not reported.
  virtual void ReportProgress(const std::string& achievementId, double progress) = 0;
  virtual void ReportScore(const std::string& leaderboardId, int64_t score) = 0;
  virtual void ShowAchievementsUI() = 0;
  virtual void ShowLeaderboardUI() = 0;
  virtual std::string PlayerName() const = 0;

  // Opens (creating when absent) the saved game; conflicts keep the longest played time.
  virtual void OpenWithAutomaticConflictResolution(const std::string& filename, OpenCallback callback) = 0;
  virtual void CommitUpdate(const SavedGameMetadata& game, const SavedGameMetadataUpdate& update,
                            std::vector<uint8_t> data, OpenCallback callback) = 0;
  virtual void ShowSelectSavedGameUI(const std::string& title, int maxDisplayedSavedGames, bool showCreateSaveUI,
                                     bool showDeleteSaveUI, SelectCallback callback) = 0;
  virtual void ReadBinaryData(const SavedGameMetadata& game, ReadCallback callback) = 0;
  virtual void Delete(const SavedGameMetadata& game) = 0;

  // Hands the answers that are due to their callbacks, on the calling (main) thread.
  virtual void DispatchEvents() = 0;
};

}  // namespace OrvSocial
