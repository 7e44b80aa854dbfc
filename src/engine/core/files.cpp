#include "engine/core/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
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

bool WriteFd(const std::string& path, const std::vector<uint8_t>& bytes, bool sync, std::string* error) {
  if (Injected(Files::Step::WriteTemp)) return Fail(error, "write failed (injected): " + path);
  const int fd = OpenForWrite(path);
  if (fd < 0) return Fail(error, "cannot open " + path + ": " + std::strerror(errno));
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
  if (sync && g_sync) {
    if (Injected(Files::Step::SyncTemp) || ::fsync(fd) != 0) {
      ::close(fd);
      return Fail(error, "cannot sync " + path);
    }
  }
  if (::close(fd) != 0) return Fail(error, "cannot close " + path + ": " + std::strerror(errno));
  return true;
}

// Puts from in the place of to, atomically, and removes the name from. Where the file system
// can, the two names are swapped and from (now the old file) is then removed: ext4 writes a
// file's data out at once when it is renamed over another (its guard for programs that never
// flush), which costs milliseconds a save; a swap is not guarded so, and the game flushes
// what it means to keep. A crash between the swap and the removal leaves from as a second name
// of the old file: writers of from remove it before writing.
bool PutInPlace(const std::string& from, const std::string& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_EXCHANGE) == 0) {
    ::unlink(from.c_str());
    return true;
  }
  // No file at to yet, or no swapping here: a plain rename.
  return ::rename(from.c_str(), to.c_str()) == 0;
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
// (a crash at any moment leaves a whole current file): a hard link renamed over keep.
bool KeepPrevious(const std::string& path, const std::string& keep, std::string* error) {
  if (Injected(Files::Step::KeepPrevious)) return Fail(error, "cannot keep previous (injected): " + path);
  const std::string tmp = keep + ".tmp";
  int rc = ::link(path.c_str(), tmp.c_str());
  if (rc != 0 && errno == EEXIST) {  // left behind by a crash
    ::unlink(tmp.c_str());
    rc = ::link(path.c_str(), tmp.c_str());
  }
  if (rc != 0) {
    if (errno == ENOENT) return true;  // no current file yet: nothing to keep
    // No hard links here: copy instead.
    auto bytes = Files::ReadAll(path, error);
    if (!bytes) return false;
    if (!WriteFd(tmp, *bytes, true, error)) return false;
  }
  if (!PutInPlace(tmp, keep)) {
    const std::string why = std::strerror(errno);
    ::unlink(tmp.c_str());
    return Fail(error, "cannot keep previous " + path + ": " + why);
  }
  return true;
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

bool Files::WriteAtomic(const std::string& path, const std::vector<uint8_t>& bytes, std::string* error) {
  const std::string tmp = path + ".tmp";
  if (!WriteFd(tmp, bytes, true, error)) {
    ::unlink(tmp.c_str());
    return false;
  }
  if (Injected(Step::Rename) || !PutInPlace(tmp, path)) {
    ::unlink(tmp.c_str());
    return Fail(error, "cannot rename into " + path);
  }
  return SyncDir(path, error);
}

bool Files::MoveReplacingKeepPrevious(const std::string& from, const std::string& path, const std::string& keep,
                                      std::string* error) {
  if (!KeepPrevious(path, keep, error)) return false;
  if (Injected(Step::Rename) || !PutInPlace(from, path))
    return Fail(error, "cannot move " + from + " over " + path);
  return SyncDir(path, error);
}

bool Files::ReplaceKeepingPrevious(const std::string& path, const std::vector<uint8_t>& bytes, const std::string& keep,
                                   std::string* error) {
  const std::string tmp = path + ".tmp";
  ::unlink(tmp.c_str());  // a crash may have left it as a second name of the kept copy
  if (!WriteFd(tmp, bytes, true, error)) {
    ::unlink(tmp.c_str());
    return false;
  }
  if (!MoveReplacingKeepPrevious(tmp, path, keep, error)) {
    ::unlink(tmp.c_str());
    return false;
  }
  return true;
}

}  // namespace engine
