#pragma once
// SocialManager: the online game service for the game. Signs in, reports achievements and
// scores, opens the service's screens, copies the save file to a cloud snapshot and brings
// one back, after which the game restarts at "Logo".
//
// Every request the player waits for (the cloud save's open and commit, the cloud load's
// open and read) gives up after kRequestTimeoutSeconds of real time: saving is unblocked,
// the busy indicator goes off, and an answer that comes later is ignored. A cloud load
// replaces the local save only once the snapshot has been read and checked whole.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/define_enum.h"
#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "services/social/online_game_service.h"

namespace OrvSocial {

class SocialManager : public engine::Component {
 public:
  static constexpr double kRequestTimeoutSeconds = 30.0;
  static constexpr int kSnapshotNameCount = 280;
  static constexpr int kPickerEntries = 5;
  static constexpr const char* kPickerTitle = "Cloud Save Data";

  const char* TypeName() const override { return "SocialManager"; }
  // The scene's SocialManager, else a new persistent object "SocialManager" with one.
  static SocialManager* instance();

  // The service it talks to; the local stand-in when none was set before the first use.
  void SetService(std::shared_ptr<IOnlineGameService> service) { m_service = std::move(service); }
  IOnlineGameService& Service();

  // Hands the service's answers over and gives up on a request that has waited too long.
  void Update() override;

  void Login(DefineEnum::SocialType type);
  void ShowAchievement(DefineEnum::SocialType type);
  void ShowLeaderboard(DefineEnum::SocialType type);
  void SetAchievement(const std::string& Key, DefineEnum::SocialType type);
  void SetLeaderBoardScore(const std::string& key, int score);
  void ActionNewGameSaveRequest();
  static void CloudDataLoad();
  void OpenSavedGame(const std::string& sFileName, bool isSave);
  engine::Routine Reboot();
  void Initialize(DefineEnum::SocialType type);
  void InitializeCallback() {}
  void Logout(DefineEnum::SocialType /*type*/) {}
  std::string GetProfileName(DefineEnum::SocialType type);

  // The cover picture of a cloud save (PNG); a blank picture of the screen's size unless set.
  std::function<std::vector<uint8_t>()> CoverPicture;

  bool m_bLoginFlag = false;
  bool ShadowSaveFlag = false;
  SavedGameMetadata loadMetadata;

  // A cloud save or load is running (waiting for the service or the player's pick).
  bool Busy() const { return m_waiting.kind != Waiting::None; }

 private:
  struct Waiting {
    enum Kind { None, Pick, SaveOpen, SaveCommit, LoadOpen, LoadRead } kind = None;
    uint64_t serial = 0;
    double since = 0;
  };

  // Starts waiting for one answer; the token its callback must show to be heard.
  uint64_t Await(Waiting::Kind kind);
  // True when token belongs to the answer awaited now; a late or stray answer is logged.
  bool Heard(uint64_t token, const char* what);
  void StopWaiting() { m_waiting = {}; }
  void CloudLoad();
  void OnSaveOpened(const SavedGameMetadata& game);
  void OnLoadRead(const std::vector<uint8_t>& DataBytes);
  void EndSave();
  void EndLoad();
  void TimeOut();

  std::shared_ptr<IOnlineGameService> m_service;
  Waiting m_waiting;
  uint64_t m_serial = 0;
};

}  // namespace OrvSocial
