#include "framework/log/log_manager.h"

#include "engine/core/log.h"

std::unique_ptr<LogManager> LogManager::pInstance;

LogManager& LogManager::GetInstance() {
  if (!pInstance) pInstance = std::make_unique<LogManager>();
  return *pInstance;
}

void LogManager::LogAdd(std::string_view log) {
  LogData.append(log);
  engine::log::Debug(log);
}
