#pragma once
// NativeManager: the bridge to the Android side, a component on the persistent object
// "NativeManager" (the Android side addresses its messages to that name). The country and
// push-token queries run on the Android UI thread; their answers, and the messages the
// Android side sends, cross to the main thread through a locked queue drained once per
// frame, so every callback and every DataManager write happens on the main thread.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "services/android_side.h"
#include "services/main_thread_queue.h"

namespace OrvNative {

class NativeManager : public engine::Component {
 public:
  static constexpr const char* NativeClassName = "com.marrowby.orvnative.orvnative";
  static constexpr const char* PushClassName = "com.marrowby.quillbarrow.pushreg";

  const char* TypeName() const override { return "NativeManager"; }
  // The cached manager; else the scene's; else a new persistent object "NativeManager".
  static NativeManager* instance();

  // The Android side used by managers made from now on; null: the stand-in scripted by the
  // installation settings.
  using AndroidSideFactory = std::function<std::shared_ptr<IAndroidSide>()>;
  static void SetAndroidSideFactory(AndroidSideFactory factory);

  void Awake() override;
  void Start() override {}
  // Runs what the Android side handed over since the last frame.
  void Update() override;
  void OnDestroy() override;

  static void GetCountry(std::function<void(std::string)> callback);
  static void GetPushToken(std::function<void(std::string)> callback);
  static void PushInit();
  // Calls the static method on the Android UI thread; the callback gets the result on the
  // main thread, in a later frame. A method that gives nothing never calls back.
  static void runOnUIThread(const std::string& className, const std::string& method,
                            std::function<void(std::string)> callback);

  // Messages from the Android side (main thread).
  void GetCountryCode(const std::string& CC);
  void PushTokenCallback(const std::string& token);

  IAndroidSide* androidSide() const { return m_AndroidSide.get(); }

 private:
  void OnMessage(const std::string& method, const std::string& argument);

  std::shared_ptr<IAndroidSide> m_AndroidSide;
  // Shared with the tasks on the UI thread, which may outlive this component.
  std::shared_ptr<MainThreadQueue> m_MainQueue = std::make_shared<MainThreadQueue>();
};

// The holder of the notification plug-in's class names; nothing schedules a notification.
class NotificationManager {
 public:
  enum class NotificationExecuteMode { Inexact = 0, Exact = 1, ExactAndAllowWhileIdle = 2 };

 private:
  static constexpr const char* fullClassName = "com.marrowby.pelim.AndroidNotification";
  static constexpr const char* mainActivityClassName = "com.marrowby.quillbarrow.NativeActivity";
};

}  // namespace OrvNative
