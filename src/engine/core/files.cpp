#include "engine/core/files.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <span>
#include <vector>

#include "engine/core/application.h"

namespace engine {

namespace {
std::string g_root;
std::function<bool(Files::Step)> g_fault;
bool g_sync = true;

bool Fail(std::string* error, const std::string& what) {
  if (error) *error = what;
  return false;
}
bool Injected(Files::Step s) { return g_fault && g_fault(s); }

std::string Home() {
  const char* h = std::getenv("HOME");
  return h && *h ? h : "/tmp";
}
std::string Xdg(const char* var, const char* fallback) {
  const char* v = std::getenv(var);
  if (v && *v == '/') return v;
  return Home() + "/" + fallback;
}
// The folders made (or found) since the data root was last set. Asking the file system
// again on every call would cost a status call per save; a folder removed behind the
// game's back is made again by the write that misses it (see OpenForWrite).
std::mutex g_ensuredMutex;
std::vector<std::string> g_ensured;  // a handful at most

std::string Ensure(const std::string& dir) {
  const std::lock_guard lock(g_ensuredMutex);
  if (std::find(g_ensured.begin(), g_ensured.end(), dir) != g_ensured.end()) return dir;
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (!ec) g_ensured.push_back(dir);
  return dir;
}

// True when dir was taken as made and is so no more: it is forgotten, to be made again.
bool ForgetEnsured(const std::string& dir) {
  const std::lock_guard lock(g_ensuredMutex);
  return std::erase(g_ensured, dir) > 0;
}

std::string DirOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
}

int OpenForWrite(const std::string& path) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd >= 0 || errno != ENOENT) return fd;
  const std::string dir = DirOf(path);
  if (!ForgetEnsured(dir)) return fd;
  Ensure(dir);
  return ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
}

// Writes all of bytes to an open file; closes it on failure.
bool WriteOpen(int fd, const std::string& path, std::span<const uint8_t> bytes, std::string* error) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      const std::string why = std::strerror(errno);
      ::close(fd);
      return Fail(error, "cannot write " + path + ": " + why);
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

// Flushes an open file to storage (when asked and syncing is on) and closes it.
bool SyncAndClose(int fd, const std::string& path, bool sync, std::string* error) {
  if (sync && g_sync) {
    if (Injected(Files::Step::SyncTemp) || ::fsync(fd) != 0) {
      ::close(fd);
      return Fail(error, "cannot sync " + path);
    }
  }
  if (::close(fd) != 0) return Fail(error, "cannot close " + path + ": " + std::strerror(errno));
  return true;
}

bool WriteFd(const std::string& path, std::span<const uint8_t> bytes, bool sync, std::string* error) {
  if (Injected(Files::Step::WriteTemp)) return Fail(error, "write failed (injected): " + path);
  const int fd = OpenForWrite(path);
  if (fd < 0) return Fail(error, "cannot open " + path + ": " + std::strerror(errno));
  return WriteOpen(fd, path, bytes, error) && SyncAndClose(fd, path, sync, error);
}

bool SyncDir(const std::string& path, std::string* error) {
  if (!g_sync) return true;
  if (Injected(Files::Step::SyncDir)) return Fail(error, "cannot sync folder (injected)");
  const int fd = ::open(DirOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return Fail(error, "cannot open folder of " + path);
  const int rc = ::fsync(fd);
  ::close(fd);
  return rc == 0 ? true : Fail(error, "cannot sync folder of " + path);
}

// Makes keep a complete copy of path, atomically replacing keep, while path stays in place
// (a crash at any moment leaves a whole current file and a whole kept one): path is linked
// as linkName and that link renamed over keep. With swap, the link is exchanged with keep
// instead, so the file keep held is not freed but left under linkName (*recycled) for the
// caller to overwrite: a save then neither makes nor frees a file, and freeing one (its
// blocks trimmed on the disk, the inode written back) cost more than the rest of the save.
bool KeepPrevious(const std::string& path, const std::string& keep, const std::string& linkName, bool swap,
                  bool* recycled, std::string* error) {
  *recycled = false;
  if (Injected(Files::Step::KeepPrevious)) return Fail(error, "cannot keep previous (injected): " + path);
  int rc = ::link(path.c_str(), linkName.c_str());
  if (rc != 0 && errno == EEXIST) {  // left behind by a crash
    ::unlink(linkName.c_str());
    rc = ::link(path.c_str(), linkName.c_str());
  }
  if (rc != 0) {
    if (errno == ENOENT) return true;  // no current file yet: nothing to keep
    // No hard links here: copy instead.
    auto bytes = Files::ReadAll(path, error);
    if (!bytes) return false;
    if (!WriteFd(linkName, *bytes, true, error)) return false;
  }
  // Exchanging needs a keep to exchange with, and a file system that can.
  if (swap && ::renameat2(AT_FDCWD, linkName.c_str(), AT_FDCWD, keep.c_str(), RENAME_EXCHANGE) == 0) {
    *recycled = true;
    return true;
  }
  if (::rename(linkName.c_str(), keep.c_str()) != 0) {
    const std::string why = std::strerror(errno);
    ::unlink(linkName.c_str());
    return Fail(error, "cannot keep previous " + path + ": " + why);
  }
  return true;
}

// Opens a file that KeepPrevious left for reuse, to be overwritten from its start; -1 when
// it is not only that file's name (a crash can leave it a second name of the current or the
// kept file, which must never be written through).
// *size: the bytes it holds now.
int OpenRecycled(const std::string& path, off_t* size) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_nlink != 1) {
    ::close(fd);
    return -1;
  }
  *size = st.st_size;
  return fd;
}

// Writes bytes as the whole of staging, flushed to storage when syncing is on: into the
// reused file when there is one (no new blocks for a save of about the same size), else into
// a new file.
bool WriteStaging(const std::string& staging, std::span<const uint8_t> bytes, bool recycled, std::string* error) {
  if (Injected(Files::Step::WriteTemp)) return Fail(error, "write failed (injected): " + staging);
  off_t held = 0;
  int fd = recycled ? OpenRecycled(staging, &held) : -1;
  if (fd < 0) {
    ::unlink(staging.c_str());  // whatever a crash left under this name stays out of it
    fd = OpenForWrite(staging);
  }
  if (fd < 0) return Fail(error, "cannot open " + staging + ": " + std::strerror(errno));
  if (!WriteOpen(fd, staging, bytes, error)) return false;
  // Only a longer old content leaves a tail to cut.
  if (held > static_cast<off_t>(bytes.size()) && ::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0) {
    const std::string why = std::strerror(errno);
    ::close(fd);
    return Fail(error, "cannot size " + staging + ": " + why);
  }
  return SyncAndClose(fd, staging, true, error);
}

}  // namespace

std::string JoinPath(const std::string& a, const std::string& b) {
  if (a.empty()) return b;
  if (a.back() == '/') return a + b;
  return a + "/" + b;
}

void Files::SetDataRoot(const std::string& root) {
  g_root = root;
  const std::lock_guard lock(g_ensuredMutex);
  g_ensured.clear();
}

std::string Files::PersistentDataPath() {
  return Ensure(g_root.empty() ? Xdg("XDG_DATA_HOME", ".local/share") + "/" + Application::FolderName()
                               : g_root + "/persistent");
}
std::string Files::TemporaryCachePath() {
  return Ensure(g_root.empty() ? Xdg("XDG_CACHE_HOME", ".cache") + "/" + Application::FolderName() : g_root + "/cache");
}
std::string Files::ExternalPath() {
  return Ensure(g_root.empty() ? Xdg("XDG_DATA_HOME", ".local/share") + "/" + Application::FolderName() + "-external"
                               : g_root + "/external");
}

void Files::SetFaultInjector(std::function<bool(Step)> injector) { g_fault = std::move(injector); }
void Files::SetSyncEnabled(bool on) { g_sync = on; }

bool Files::Exists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::optional<std::vector<uint8_t>> Files::ReadAll(const std::string& path, std::string* error) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    Fail(error, "cannot open " + path + ": " + std::strerror(errno));
    return std::nullopt;
  }
  std::vector<uint8_t> out;
  uint8_t buf[65536];
  while (true) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      Fail(error, "cannot read " + path + ": " + std::strerror(errno));
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    out.insert(out.end(), buf, buf + n);
  }
  ::close(fd);
  return out;
}

bool Files::WriteAll(const std::string& path, const std::vector<uint8_t>& bytes, std::string* error) {
  return WriteFd(path, bytes, true, error);
}

bool Files::WriteAllText(const std::string& path, const std::string& text, std::string* error) {
  return WriteAll(path, std::vector<uint8_t>(text.begin(), text.end()), error);
}

bool Files::Delete(const std::string& path, std::string* error) {
  if (::unlink(path.c_str()) != 0 && errno != ENOENT)
    return Fail(error, "cannot delete " + path + ": " + std::strerror(errno));
  return true;
}

bool Files::Copy(const std::string& from, const std::string& to, std::string* error) {
  auto bytes = ReadAll(from, error);
  if (!bytes) return false;
  return WriteAtomic(to, *bytes, error);
}

bool Files::Rename(const std::string& from, const std::string& to, std::string* error) {
  if (::rename(from.c_str(), to.c_str()) != 0)
    return Fail(error, "cannot rename " + from + ": " + std::strerror(errno));
  return true;
}

bool Files::MakeDirs(const std::string& path, std::string* error) {
  std::error_code ec;
  std::filesystem::create_directories(path, ec);
  if (ec) return Fail(error, "cannot create " + path + ": " + ec.message());
  return true;
}

// Exchanged rather than renamed over: ext4 starts writing a file renamed over another at
// once (and the caller waits for the disk queue), while the exchange leaves that to the
// flush the caller asked for. The old content is then removed from under the temporary name.
bool Files::WriteAtomic(const std::string& path, const std::vector<uint8_t>& bytes, std::string* error) {
  const std::string tmp = path + ".tmp";
  if (!WriteFd(tmp, bytes, true, error)) {
    ::unlink(tmp.c_str());
    return false;
  }
  if (Injected(Step::Rename)) {
    ::unlink(tmp.c_str());
    return Fail(error, "cannot rename into " + path);
  }
  if (::renameat2(AT_FDCWD, tmp.c_str(), AT_FDCWD, path.c_str(), RENAME_EXCHANGE) != 0 &&
      ::rename(tmp.c_str(), path.c_str()) != 0) {
    ::unlink(tmp.c_str());
    return Fail(error, "cannot rename into " + path);
  }
  ::unlink(tmp.c_str());
  return SyncDir(path, error);
}

bool Files::MoveReplacingKeepPrevious(const std::string& from, const std::string& path, const std::string& keep,
                                      std::string* error) {
  bool recycled = false;
  if (!KeepPrevious(path, keep, keep + ".tmp", false, &recycled, error)) return false;
  if (Injected(Step::Rename) || ::rename(from.c_str(), path.c_str()) != 0)
    return Fail(error, "cannot move " + from + " over " + path);
  return SyncDir(path, error);
}

bool Files::WriteThroughKeepingPrevious(const std::string& staging, const std::string& path,
                                        const std::string& keep, std::span<const uint8_t> bytes, std::string* error) {
  bool recycled = false;
  const bool ok = KeepPrevious(path, keep, staging, true, &recycled, error) &&
                  WriteStaging(staging, bytes, recycled, error) &&
                  ((!Injected(Step::Rename) && ::rename(staging.c_str(), path.c_str()) == 0) ||
                   Fail(error, "cannot move " + staging + " over " + path));
  if (!ok) {
    ::unlink(staging.c_str());  // a torn or an older copy: of no use to anyone
    return false;
  }
  return SyncDir(path, error);
}

bool Files::ReplaceKeepingPrevious(const std::string& path, const std::vector<uint8_t>& bytes, const std::string& keep,
                                   std::string* error) {
  return WriteThroughKeepingPrevious(path + ".tmp", path, keep, bytes, error);
}

}  // namespace engine
