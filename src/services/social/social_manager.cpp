#include "services/social/social_manager.h"

#include <chrono>
#include <cstdio>

#include "data/data_manager.h"
#include "data/save/save_files.h"
#include "data/save/save_writer.h"
#include "engine/core/engine.h"
#include "engine/core/files.h"
#include "engine/core/handle.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "framework/popup/indicator.h"
#include "framework/popup/popup_manager.h"
#include "framework/text/text_manager.h"
#include "framework/util/persistent_singleton.h"
#include "services/social/cover_picture.h"
#include "services/social/local_online_game_service.h"

using DefineEnum::CloudDataType;
using DefineEnum::SocialType;

namespace OrvSocial {

namespace {

void SetIndicator(bool on) {
  if (Indicator* i = Indicator::instance()) i->SetIndicator(on);
}

void ShowText(const char* key) {
  OrvPopup::PopupManager* pm = OrvPopup::PopupManager::instance();
  OrvTextLanguage::TextManager* tm = OrvTextLanguage::TextManager::instance();
  if (pm) pm->CreateTextPopup(tm ? tm->GetText(key) : std::string(key), DefineEnum::PopupAddType::Overlap);
}

void SetNotSave(bool flag) {
  if (DataManager* dm = DataManager::instance()) dm->NotSaveFlag = flag;
}

// The device's local date and time in the general form ("12/29/2026 5:21:36 PM").
std::string LocalDateTime() {
  using namespace std::chrono;
  const sys_time<milliseconds> local{milliseconds(engine::Time::LocalNowMillis())};
  const sys_days day = floor<days>(local);
  const year_month_day ymd{day};
  const hh_mm_ss<seconds> tod{floor<seconds>(local - day)};
  const int hour = static_cast<int>(tod.hours().count());
  char text[64];
  std::snprintf(text, sizeof text, "%u/%u/%d %d:%02d:%02d %s", static_cast<unsigned>(ymd.month()),
                static_cast<unsigned>(ymd.day()), static_cast<int>(ymd.year()), hour % 12 == 0 ? 12 : hour % 12,
                static_cast<int>(tod.minutes().count()), static_cast<int>(tod.seconds().count()),
                hour < 12 ? "AM" : "PM");
  return text;
}

std::vector<uint8_t> BlankScreen() {
  engine::Engine* eng = engine::Engine::Current();
  const engine::Vec2 size = eng ? eng->backend().ScreenSize() : engine::Vec2{720, 1280};
  return BlankPngRgb(static_cast<int>(size.x), static_cast<int>(size.y));
}

bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

}  // namespace

SocialManager* SocialManager::instance() { return framework::FindOrCreatePersistent<SocialManager>("SocialManager"); }

IOnlineGameService& SocialManager::Service() {
  if (!m_service) m_service = std::make_shared<LocalOnlineGameService>();
  return *m_service;
}

void SocialManager::Update() {
  Service().DispatchEvents();
  const bool timed = m_waiting.kind != Waiting::None && m_waiting.kind != Waiting::Pick;
  if (timed && engine::Time::realtimeSinceStartup() - m_waiting.since >= kRequestTimeoutSeconds) TimeOut();
}

uint64_t SocialManager::Await(Waiting::Kind kind) {
  m_waiting.kind = kind;
  m_waiting.serial = ++m_serial;
  m_waiting.since = engine::Time::realtimeSinceStartup();
  return m_waiting.serial;
}

bool SocialManager::Heard(uint64_t token, const char* what) {
  if (m_waiting.kind != Waiting::None && m_waiting.serial == token) return true;
  engine::log::Info(std::string("online service: a late answer to ") + what + " is ignored");
  return false;
}

void SocialManager::TimeOut() {
  const Waiting::Kind kind = m_waiting.kind;
  engine::log::Warning("online service: no answer within 30 s; the request is given up");
  if (kind == Waiting::SaveOpen || kind == Waiting::SaveCommit) EndSave();
  else EndLoad();
}

void SocialManager::Login(SocialType type) {
  if (type != SocialType::OnlineService) return;
  IOnlineGameService& service = Service();
  service.Activate(true, true);
  service.Authenticate([self = engine::MakeHandle(this)](bool success, const std::string& error) {
    // The title goes on whatever the answer.
    if (DataManager* dm = DataManager::instance()) dm->bSignFlag = true;
    SocialManager* sm = self.get();
    if (!sm) return;
    if (success) {
      sm->m_bLoginFlag = true;
      engine::log::Info("Razedevavovav Login Success");
      // Unlocks made while signed out go out now.
      if (DataManager* dm = DataManager::instance()) dm->ReportOnlineAchievements();
    } else {
      engine::log::Info("online service: sign-in failed: " + error);
    }
  });
}

void SocialManager::Initialize(SocialType type) {
  if (type == SocialType::OnlineService) m_bLoginFlag = false;
}

void SocialManager::ShowAchievement(SocialType type) {
  if (type == SocialType::OnlineService && m_bLoginFlag) Service().ShowAchievementsUI();
}

void SocialManager::ShowLeaderboard(SocialType type) {
  if (type == SocialType::OnlineService && m_bLoginFlag) Service().ShowLeaderboardUI();
}

void SocialManager::SetAchievement(const std::string& Key, SocialType /*type*/) {
  if (m_bLoginFlag) Service().ReportProgress(Key, 100.0);
}

void SocialManager::SetLeaderBoardScore(const std::string& key, int score) {
  if (m_bLoginFlag) Service().ReportScore(key, static_cast<int64_t>(score));
}

std::string SocialManager::GetProfileName(SocialType type) {
  if (type != SocialType::OnlineService || !m_bLoginFlag) return {};
  return Service().PlayerName();
}

// ---- cloud save ----

void SocialManager::ActionNewGameSaveRequest() {
  if (Busy()) {
    engine::log::Info("online service: a cloud save or load is running; this save is not started");
    return;
  }
  SetNotSave(true);
  SetIndicator(true);
  const int n = engine::Random::Range(1, kSnapshotNameCount + 1);
  OpenSavedGame("snapshotTemp-" + std::to_string(n), true);
}

void SocialManager::OpenSavedGame(const std::string& sFileName, bool isSave) {
  const uint64_t token = Await(isSave ? Waiting::SaveOpen : Waiting::LoadOpen);
  Service().OpenWithAutomaticConflictResolution(
      sFileName, [self = engine::MakeHandle(this), token, isSave](SavedGameRequestStatus status,
                                                                  const SavedGameMetadata& game) {
        SocialManager* sm = self.get();
        if (!sm || !sm->Heard(token, "an open")) return;
        if (status != SavedGameRequestStatus::Success) {
          engine::log::Warning("razedevaVovav SaveStart Error");
          if (isSave) sm->EndSave();
          else sm->EndLoad();
          return;
        }
        if (isSave) {
          sm->OnSaveOpened(game);
          return;
        }
        sm->loadMetadata = game;
        SetIndicator(true);
        const uint64_t readToken = sm->Await(Waiting::LoadRead);
        sm->Service().ReadBinaryData(game, [self, readToken](SavedGameRequestStatus readStatus,
                                                              const std::vector<uint8_t>& bytes) {
          SocialManager* owner = self.get();
          if (!owner || !owner->Heard(readToken, "a read")) return;
          if (readStatus != SavedGameRequestStatus::Success) {
            engine::log::Warning("online service: the snapshot could not be read");
            owner->EndLoad();
            return;
          }
          owner->OnLoadRead(bytes);
        });
      });
}

void SocialManager::OnSaveOpened(const SavedGameMetadata& game) {
  std::string error;
  const auto bytes = engine::Files::ReadAll(data::SavePath(data::kSuperSaveDataFile), &error);
  if (!bytes) {
    engine::log::Warning("online service: cannot read the save for the cloud: " + error);
    EndSave();
    return;
  }
  SavedGameMetadataUpdate update;
  update.Description = "CSD Wave: " + LocalDateTime();
  if (const DataManager* dm = DataManager::instance()) update.PlayedTimeSeconds = dm->TotalPlayTime;
  update.CoverImagePng = CoverPicture ? CoverPicture() : BlankScreen();
  const uint64_t token = Await(Waiting::SaveCommit);
  Service().CommitUpdate(game, update, *bytes,
                         [self = engine::MakeHandle(this), token](SavedGameRequestStatus status,
                                                                 const SavedGameMetadata& /*written*/) {
                           SocialManager* sm = self.get();
                           if (!sm || !sm->Heard(token, "a commit")) return;
                           if (status == SavedGameRequestStatus::Success) {
                             if (!sm->ShadowSaveFlag) ShowText("CloudSaveCompleteText");
                           } else {
                             engine::log::Warning("online service: the cloud save was not written");
                           }
                           sm->EndSave();
                         });
}

void SocialManager::EndSave() {
  StopWaiting();
  SetNotSave(false);
  SetIndicator(false);
}

// ---- cloud load ----

void SocialManager::CloudDataLoad() {
  if (SocialManager* sm = instance()) sm->CloudLoad();
}

void SocialManager::CloudLoad() {
  if (Busy()) {
    engine::log::Info("online service: a cloud save or load is running; the picker is not opened");
    return;
  }
  const uint64_t token = Await(Waiting::Pick);
  Service().ShowSelectSavedGameUI(kPickerTitle, kPickerEntries, false, true,
                                  [self = engine::MakeHandle(this), token](SelectUIStatus status,
                                                                          const SavedGameMetadata& game) {
                                    SocialManager* sm = self.get();
                                    if (!sm || !sm->Heard(token, "the picker")) return;
                                    sm->StopWaiting();
                                    if (status == SelectUIStatus::SavedGameSelected)
                                      sm->OpenSavedGame(game.Filename, false);
                                  });
}

void SocialManager::OnLoadRead(const std::vector<uint8_t>& DataBytes) {
  DataManager* dm = DataManager::instance();
  if (!dm) {
    EndLoad();
    return;
  }
  dm->NotSaveFlag = true;
  const std::string& description = loadMetadata.Description;
  CloudDataType type;
  if (StartsWith(description, "CSD")) type = CloudDataType::CSD;
  else if (StartsWith(description, "SaveData")) type = CloudDataType::SaveData;
  else {
    ShowText("CloudDataVersionText");
    dm->NotSaveFlag = false;
    EndLoad();
    return;
  }
  // The snapshot is deciphered and checked whole before anything changes; the local save
  // stays as it is until the loaded state has been written over it.
  if (!dm->ReadCloudSaveDataFile(type, DataBytes)) {
    ShowText("CloudLoadFailText");
    dm->NotSaveFlag = false;
    EndLoad();
    return;
  }
  dm->NotSaveFlag = false;
  const data::SaveOutcome written = dm->SaveDataFile();
  dm->NotSaveFlag = true;  // nothing may write over it before the restart
  if (written == data::SaveOutcome::Saved || written == data::SaveOutcome::SavedWithoutBackup) {
    ShowText("LoadSafeDataText");
  } else {
    // The restart reads the local save, which is still the one from before the load.
    engine::log::Error("online service: the loaded snapshot could not be saved; the local save is kept");
    ShowText("CloudLoadFailText");
  }
  StartCoroutine(Reboot(), "Reboot");
  dm->GamePause(false);
  EndLoad();
}

void SocialManager::EndLoad() {
  StopWaiting();
  SetIndicator(false);
}

engine::Routine SocialManager::Reboot() {
  float counter = 0;
  while (true) {
    co_await engine::NextFrame();
    counter += engine::Time::fixedDeltaTime();
    if (counter >= 1.0f) break;
  }
  if (OrvPopup::PopupManager* pm = OrvPopup::PopupManager::instance()) pm->CloseAllPopup();
  engine::SceneManager::LoadScene("Logo");
}

}  // namespace OrvSocial
