#include "services/social/local_online_game_service.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace OrvSocial {

namespace {

constexpr char kExtension[] = ".snapshot";

// Snapshot names become file names: only letters, digits, '-' and '_' reach the folder.
bool SafeName(const std::string& name) {
  if (name.empty() || name.size() > 100) return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
  });
}

struct ReadSnapshot {
  LocalSnapshot snapshot;
  std::vector<uint8_t> data;
};

std::optional<ReadSnapshot> ReadFile(const std::string& path, const std::string& filename) {
  const auto bytes = engine::Files::ReadAll(path);
  if (!bytes) return std::nullopt;
  const nlohmann::json j = nlohmann::json::from_cbor(*bytes, true, false);
  if (j.is_discarded() || !j.is_object()) return std::nullopt;
  const auto description = j.find("description");
  const auto played = j.find("playedSeconds");
  const auto written = j.find("writtenMillis");
  const auto cover = j.find("cover");
  const auto data = j.find("data");
  if (description == j.end() || !description->is_string() || played == j.end() || !played->is_number() ||
      written == j.end() || !written->is_number_integer() || cover == j.end() || !cover->is_binary() ||
      data == j.end() || !data->is_binary())
    return std::nullopt;
  ReadSnapshot out;
  out.snapshot.metadata.Filename = filename;
  out.snapshot.metadata.Description = description->get<std::string>();
  out.snapshot.metadata.TotalTimePlayedSeconds = played->get<double>();
  out.snapshot.writtenMillis = written->get<int64_t>();
  out.snapshot.cover = cover->get_binary();
  out.data = data->get_binary();
  return out;
}

}  // namespace

std::string LocalOnlineGameService::Folder() {
  return engine::JoinPath(engine::Files::PersistentDataPath(), "CloudSaves");
}

std::string LocalOnlineGameService::PathOf(const std::string& filename) {
  return engine::JoinPath(Folder(), filename + kExtension);
}

bool LocalOnlineGameService::Store(const LocalSnapshot& snapshot, const std::vector<uint8_t>& data,
                                   std::string* error) {
  if (!SafeName(snapshot.metadata.Filename)) {
    if (error) *error = "not a snapshot name";
    return false;
  }
  nlohmann::json j;
  j["description"] = snapshot.metadata.Description;
  j["playedSeconds"] = snapshot.metadata.TotalTimePlayedSeconds;
  j["writtenMillis"] = snapshot.writtenMillis;
  j["cover"] = nlohmann::json::binary(snapshot.cover);
  j["data"] = nlohmann::json::binary(data);
  if (!engine::Files::MakeDirs(Folder(), error)) return false;
  return engine::Files::WriteAtomic(PathOf(snapshot.metadata.Filename), nlohmann::json::to_cbor(j), error);
}

std::vector<LocalSnapshot> LocalOnlineGameService::List() const {
  std::vector<LocalSnapshot> out;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(Folder(), ec)) {
    const std::filesystem::path& p = entry.path();
    if (p.extension() != kExtension || !SafeName(p.stem().string())) continue;
    if (auto read = ReadFile(p.string(), p.stem().string())) out.push_back(std::move(read->snapshot));
  }
  std::sort(out.begin(), out.end(), [](const LocalSnapshot& a, const LocalSnapshot& b) {
    return a.writtenMillis != b.writtenMillis ? a.writtenMillis > b.writtenMillis
                                              : a.metadata.Filename < b.metadata.Filename;
  });
  return out;
}

void LocalOnlineGameService::Answer(std::deque<LocalAnswer>& answers, std::function<void(bool ok)> answer) {
  const LocalAnswer next = OrvAds::TakeNext(answers, LocalAnswer::Succeeds);
  const double delay = next == LocalAnswer::NeverAnswers ? -1 : script.answerSeconds;
  m_timeline.After(delay, [answer = std::move(answer), ok = next == LocalAnswer::Succeeds] { answer(ok); });
}

void LocalOnlineGameService::Activate(bool enableSavedGames, bool debugLogging) {
  calls.push_back(std::string("Activate ") + (enableSavedGames ? "saved-games" : "no-saved-games") +
                  (debugLogging ? " debug" : ""));
}

void LocalOnlineGameService::Authenticate(AuthenticateCallback callback) {
  calls.push_back("Authenticate");
  const bool ok = script.signInSucceeds;
  m_timeline.After(script.answerSeconds, [this, ok, callback = std::move(callback)] {
    m_signedIn = m_signedIn || ok;
    if (callback) callback(ok, ok ? "" : "sign-in refused (stand-in)");
  });
}

void LocalOnlineGameService::ReportProgress(const std::string& achievementId, double progress) {
  calls.push_back("ReportProgress " + achievementId + " " + std::to_string(static_cast<int>(progress)));
}

void LocalOnlineGameService::ReportScore(const std::string& leaderboardId, int64_t score) {
  calls.push_back("ReportScore " + leaderboardId + " " + std::to_string(score));
}

void LocalOnlineGameService::ShowAchievementsUI() { calls.push_back("ShowAchievementsUI"); }
void LocalOnlineGameService::ShowLeaderboardUI() { calls.push_back("ShowLeaderboardUI"); }

void LocalOnlineGameService::OpenWithAutomaticConflictResolution(const std::string& filename, OpenCallback callback) {
  calls.push_back("Open " + filename);
  Answer(script.opens, [filename, callback = std::move(callback)](bool ok) {
    SavedGameMetadata game;
    game.Filename = filename;
    if (!ok || !SafeName(filename)) {
      callback(ok ? SavedGameRequestStatus::BadInputError : SavedGameRequestStatus::InternalError, game);
      return;
    }
    // One copy per name here, so the longest played time is the copy itself.
    if (auto read = ReadFile(PathOf(filename), filename)) game = read->snapshot.metadata;
    game.IsOpen = true;
    callback(SavedGameRequestStatus::Success, game);
  });
}

void LocalOnlineGameService::CommitUpdate(const SavedGameMetadata& game, const SavedGameMetadataUpdate& update,
                                          std::vector<uint8_t> data, OpenCallback callback) {
  calls.push_back("Commit " + game.Filename + " " + std::to_string(data.size()) + " bytes");
  Answer(script.commits, [game, update, data = std::move(data), callback = std::move(callback)](bool ok) {
    LocalSnapshot snapshot;
    snapshot.metadata = game;
    snapshot.metadata.Description = update.Description;
    snapshot.metadata.TotalTimePlayedSeconds = update.PlayedTimeSeconds;
    snapshot.metadata.IsOpen = false;
    snapshot.cover = update.CoverImagePng;
    snapshot.writtenMillis = engine::Time::UtcNowMillis();
    std::string error;
    if (ok && !game.IsOpen) ok = false, error = "the saved game is not open";
    if (ok && !Store(snapshot, data, &error)) ok = false;
    if (!error.empty()) engine::log::Warning("local online service: commit of " + game.Filename + " failed: " + error);
    callback(ok ? SavedGameRequestStatus::Success : SavedGameRequestStatus::InternalError, snapshot.metadata);
  });
}

void LocalOnlineGameService::ShowSelectSavedGameUI(const std::string& title, int maxDisplayedSavedGames,
                                                   bool showCreateSaveUI, bool showDeleteSaveUI,
                                                   SelectCallback callback) {
  calls.push_back("Picker \"" + title + "\" " + std::to_string(maxDisplayedSavedGames) +
                  (showCreateSaveUI ? " create" : "") + (showDeleteSaveUI ? " delete" : ""));
  std::vector<LocalSnapshot> listed = List();
  if (static_cast<int>(listed.size()) > maxDisplayedSavedGames) listed.resize(std::max(0, maxDisplayedSavedGames));
  auto answer = [listed, callback = std::move(callback)](int pick) {
    if (pick < 0 || pick >= static_cast<int>(listed.size())) {
      callback(SelectUIStatus::UserClosedUI, {});
      return;
    }
    callback(SelectUIStatus::SavedGameSelected, listed[static_cast<size_t>(pick)].metadata);
  };
  if (picker) {
    // The player's pick goes through the main loop, as the service's own answers do.
    std::vector<std::string> captions;
    for (const LocalSnapshot& s : listed) captions.push_back(PickerCaption(s));
    picker->Show(title, captions, [this, answer = std::move(answer)](int pick) {
      m_timeline.After(0, [answer, pick] { answer(pick); });
    });
    return;
  }
  const int pick = OrvAds::TakeNext(script.picks, listed.empty() ? LocalOnlineGameScript::kCancel : 0);
  m_timeline.After(script.answerSeconds, [answer = std::move(answer), pick] { answer(pick); });
}

std::string LocalOnlineGameService::PickerCaption(const LocalSnapshot& snapshot) {
  const auto seconds = static_cast<int64_t>(std::max(0.0, snapshot.metadata.TotalTimePlayedSeconds));
  char played[32];
  std::snprintf(played, sizeof played, "%lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
  const std::string description =
      snapshot.metadata.Description.empty() ? snapshot.metadata.Filename : snapshot.metadata.Description;
  return description + "  (played " + played + ")";
}

void LocalOnlineGameService::ReadBinaryData(const SavedGameMetadata& game, ReadCallback callback) {
  calls.push_back("Read " + game.Filename);
  Answer(script.reads, [game, callback = std::move(callback)](bool ok) {
    std::optional<ReadSnapshot> read;
    if (ok && game.IsOpen && SafeName(game.Filename)) read = ReadFile(PathOf(game.Filename), game.Filename);
    if (!read) {
      callback(SavedGameRequestStatus::InternalError, {});
      return;
    }
    callback(SavedGameRequestStatus::Success, read->data);
  });
}

void LocalOnlineGameService::Delete(const SavedGameMetadata& game) {
  calls.push_back("Delete " + game.Filename);
  if (SafeName(game.Filename)) engine::Files::Delete(PathOf(game.Filename));
}

}  // namespace OrvSocial
