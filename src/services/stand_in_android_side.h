#pragma once
// The Android side off the device: a worker thread plays its UI thread and answers the
// country and push-token queries from a script (by default from the installation
// settings "android.country", "android.token", "android.delay_seconds", "android.never"),
// and after its start-up step sends "GetCountryCode" with the country, as the plug-in
// does on the device.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "services/android_side.h"

namespace OrvNative {

struct AndroidScript {
  std::string strCountry;
  std::string strToken;
  double fDelaySeconds = 0;  // before each answer and before the start-up report
  bool bNever = false;       // the queries are never answered and no report comes
  // Read from the installation settings.
  static AndroidScript FromSettings();
};

class StandInAndroidSide : public IAndroidSide {
 public:
  explicit StandInAndroidSide(AndroidScript script);
  ~StandInAndroidSide() override;

  void Start(MessageSink sink) override;
  void RunOnUiThread(std::function<void()> task) override;
  std::optional<std::string> CallStatic(const std::string& className, const std::string& method) override;
  void CallOnNewInstance(const std::string& className, const std::string& method) override;
  void Settle() override;
  void Stop() override;

  // What the plug-in was asked, "Class.method" in order (any thread).
  std::vector<std::string> Calls() const;

 private:
  void Run();
  // Sleeps the script's delay; false when stopped meanwhile.
  bool Delay();

  const AndroidScript m_Script;
  MessageSink m_Sink;
  mutable std::mutex m_mutex;
  std::condition_variable m_wake;
  std::deque<std::function<void()>> m_tasks;
  std::vector<std::string> m_calls;
  bool m_bStop = false;
  bool m_bRunning = false;  // a task is running on the UI thread
  std::condition_variable m_idle;
  std::thread m_thread;
};

}  // namespace OrvNative
