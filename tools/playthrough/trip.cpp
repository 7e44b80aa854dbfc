/*
 * Ends the game and starts it again, with or without changes to its save. The save is not edited
 * in its packed form: the save tool dumps it as JSON, the edits are set there, and the same tool
 * packs the result over the save file. Both restarts close the player first and finish through
 * StartFromTitle.
 */
#include <cstdio>
#include <sys/wait.h>

#include <nlohmann/json.hpp>

#include "data/save/save_files.h"
#include "engine/core/files.h"
#include "steps.h"

namespace playthrough {

namespace {

// The program's standard output and whether it ran to a zero exit.
std::pair<std::string, bool> Run(const std::string& command) {
  std::string out;
  bool ok = false;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
    const int status = pclose(pipe);
    // A program ended by a signal has no exit code, so WIFEXITED is tested first; a failed popen
    // leaves ok false.
    ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }
  return {out, ok};
}

// The paths are the play-through's own (its data folder, the build's save tool), quoted for sh.
std::string Quoted(const std::string& s) {
  // A quote inside the text closes the string, adds an escaped quote and opens it again: a'b
  // becomes 'a'\''b'.
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

}  // namespace

std::string Trip::DumpSave() const {
  const auto [out, ok] = Run(Quoted(saveTool) + " dump " + Quoted(data::SavePath(data::kSuperSaveDataFile)));
  return ok ? out : std::string();
}

bool Trip::Restart() {
  player.Close();
  if (!player.Launch()) return player.Check(false, "the game starts again");
  return StartFromTitle(*this);
}

bool Trip::PackSaveAndRestart(const std::vector<std::pair<std::string, int64_t>>& edits) {
  player.Close();
  const std::string save = data::SavePath(data::kSuperSaveDataFile);
  // Exceptions are off, so an empty dump or broken text gives a discarded value, which fails the
  // is_object check.
  auto json = nlohmann::ordered_json::parse(DumpSave(), nullptr, false);
  if (!player.Check(json.is_object(), "the save reads back")) return false;
  for (const auto& [key, value] : edits) json[key] = value;
  const std::string packed = dataDir + "/packed-save.json";
  const std::string text = json.dump(2);
  std::string error;
  if (!player.Check(engine::Files::WriteAtomic(packed, std::vector<uint8_t>(text.begin(), text.end()), &error), "packed JSON written " + error)) return false;
  if (!player.Check(Run(Quoted(saveTool) + " pack " + Quoted(packed) + " " + Quoted(save)).second, "save packed"))
    return false;
  if (!player.Launch()) return player.Check(false, "the game starts again");
  return StartFromTitle(*this);
}

}  // namespace playthrough
