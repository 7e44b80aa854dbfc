#include "services/stand_in_android_side.h"

#include <chrono>

#include "engine/core/config.h"

namespace OrvNative {

AndroidScript AndroidScript::FromSettings() {
  AndroidScript s;
  s.strCountry = engine::Config::Get("android.country").value_or("");
  s.strToken = engine::Config::Get("android.token").value_or("");
  const double delay = engine::Config::GetNumber("android.delay_seconds", 0.0);
  s.fDelaySeconds = delay > 0 && delay < 60 ? delay : 0;
  s.bNever = engine::Config::Get("android.never").value_or("") == "true";
  return s;
}

StandInAndroidSide::StandInAndroidSide(AndroidScript script) : m_Script(std::move(script)) {}

StandInAndroidSide::~StandInAndroidSide() { Stop(); }

void StandInAndroidSide::Start(MessageSink sink) {
  {
    const std::lock_guard<std::mutex> lock(m_mutex);
    if (m_thread.joinable() || m_bStop) return;
    m_Sink = std::move(sink);
  }
  m_thread = std::thread([this] { Run(); });
  // The plug-in's start-up step ends with the country report.
  RunOnUiThread([this] {
    if (m_Script.bNever || !Delay()) return;
    if (m_Sink) m_Sink("GetCountryCode", m_Script.strCountry);
  });
}

void StandInAndroidSide::RunOnUiThread(std::function<void()> task) {
  {
    const std::lock_guard<std::mutex> lock(m_mutex);
    if (m_bStop) return;
    m_tasks.push_back(std::move(task));
  }
  m_wake.notify_one();
}

std::optional<std::string> StandInAndroidSide::CallStatic(const std::string& className, const std::string& method) {
  {
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_calls.push_back(className + "." + method);
  }
  if (m_Script.bNever || !Delay()) return std::nullopt;
  if (method == "GetCountry") return m_Script.strCountry;
  if (method == "GetPushToken") return m_Script.strToken;
  return std::nullopt;
}

void StandInAndroidSide::CallOnNewInstance(const std::string& className, const std::string& method) {
  const std::lock_guard<std::mutex> lock(m_mutex);
  m_calls.push_back(className + "." + method);
}

void StandInAndroidSide::Settle() {
  // Delayed and silent scripts are real-time by design; only instant answers are awaited.
  if (m_Script.bNever || m_Script.fDelaySeconds > 0) return;
  std::unique_lock<std::mutex> lock(m_mutex);
  m_idle.wait_for(lock, std::chrono::seconds(1), [this] { return m_bStop || (m_tasks.empty() && !m_bRunning); });
}

void StandInAndroidSide::Stop() {
  {
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_bStop = true;
    m_tasks.clear();
  }
  m_wake.notify_all();
  m_idle.notify_all();
  if (m_thread.joinable() && m_thread.get_id() != std::this_thread::get_id()) m_thread.join();
}

std::vector<std::string> StandInAndroidSide::Calls() const {
  const std::lock_guard<std::mutex> lock(m_mutex);
  return m_calls;
}

bool StandInAndroidSide::Delay() {
  std::unique_lock<std::mutex> lock(m_mutex);
  if (m_Script.fDelaySeconds <= 0) return !m_bStop;
  return !m_wake.wait_for(lock, std::chrono::duration<double>(m_Script.fDelaySeconds), [this] { return m_bStop; });
}

void StandInAndroidSide::Run() {
  while (true) {
    std::function<void()> task;
    {
      std::unique_lock<std::mutex> lock(m_mutex);
      m_wake.wait(lock, [this] { return m_bStop || !m_tasks.empty(); });
      if (m_bStop) return;
      task = std::move(m_tasks.front());
      m_tasks.pop_front();
      m_bRunning = true;
    }
    task();
    {
      const std::lock_guard<std::mutex> lock(m_mutex);
      m_bRunning = false;
    }
    m_idle.notify_all();
  }
}

}  // namespace OrvNative
