#pragma once
// Files: the persistent data folder, the temporary cache folder and the external folder,
// with whole-file operations. Every failure is reported to the caller.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Files {
 public:
  // Folders (XDG locations under Application::FolderName(), or under the data root when one
  // is set).
  static void SetDataRoot(const std::string& root);  // --data-dir; "" restores XDG
  static std::string PersistentDataPath();
  static std::string TemporaryCachePath();
  static std::string ExternalPath();

  static bool Exists(const std::string& path);
  static std::optional<std::vector<uint8_t>> ReadAll(const std::string& path, std::string* error = nullptr);
  static bool WriteAll(const std::string& path, const std::vector<uint8_t>& bytes, std::string* error = nullptr);
  static bool WriteAllText(const std::string& path, const std::string& text, std::string* error = nullptr);
  static bool Delete(const std::string& path, std::string* error = nullptr);
  static bool Copy(const std::string& from, const std::string& to, std::string* error = nullptr);
  static bool Rename(const std::string& from, const std::string& to, std::string* error = nullptr);
  static bool MakeDirs(const std::string& path, std::string* error = nullptr);
  // Writes through a temp file (fsync, rename, fsync of the folder), so the file holds
  // either the old or the new bytes whatever moment a crash comes.
  static bool WriteAtomic(const std::string& path, const std::vector<uint8_t>& bytes, std::string* error = nullptr);
  // Crash-safe replace: writes bytes as the new content of path, keeping what path held
  // before under keepPreviousAs (when it existed). At every moment path or keepPreviousAs
  // holds a complete file. fsync can be switched off for benchmarks.
  static bool ReplaceKeepingPrevious(const std::string& path, const std::vector<uint8_t>& bytes,
                                     const std::string& keepPreviousAs, std::string* error = nullptr);
  // Moves a finished file over path, keeping the previous one under keepPreviousAs. A crash
  // in it may leave from as a second name of the kept copy: remove from before writing it.
  static bool MoveReplacingKeepPrevious(const std::string& from, const std::string& path,
                                        const std::string& keepPreviousAs, std::string* error = nullptr);

  // Steps of the crash-safe operations, for failure injection in tests.
  enum class Step { WriteTemp, SyncTemp, KeepPrevious, Rename, SyncDir };
  // When the injector returns true for a step, that step fails as if the disk refused it.
  static void SetFaultInjector(std::function<bool(Step)> injector);
  static void SetSyncEnabled(bool on);
};

// Joins two path parts with one '/'.
std::string JoinPath(const std::string& a, const std::string& b);

}  // namespace engine
