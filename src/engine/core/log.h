#pragma once
// Debug log: short trace lines to stderr, optionally also to a file. Never log a secret.
#include <string>
#include <string_view>

namespace engine::log {

enum class Level { Debug = 0, Info = 1, Warning = 2, Error = 3, Off = 4 };

void SetLevel(Level level);
Level GetLevel();
// Also append every line to this file ("" stops).
void SetFile(const std::string& path);
void Write(Level level, std::string_view text);

inline void Debug(std::string_view t) { Write(Level::Debug, t); }
inline void Info(std::string_view t) { Write(Level::Info, t); }
inline void Warning(std::string_view t) { Write(Level::Warning, t); }
inline void Error(std::string_view t) { Write(Level::Error, t); }
// An info line that reaches stderr whatever the level: once, through the log when the level
// shows it, else directly.
void InfoAndTell(std::string_view text);

// Tests capture what was logged.
void SetCapture(std::string* sink);

}  // namespace engine::log
