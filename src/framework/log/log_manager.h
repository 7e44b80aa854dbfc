#pragma once
// Collects event-log text in one buffer; each piece also goes to the debug log.
#include <memory>
#include <string>
#include <string_view>

class LogManager {
 public:
  // The shared instance, made on the first call.
  static LogManager& GetInstance();

  // Appends the text unchanged, with no separator.
  void LogAdd(std::string_view log);

  std::string LogData;

 private:
  static std::unique_ptr<LogManager> pInstance;
};
