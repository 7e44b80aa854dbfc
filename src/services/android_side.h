#pragma once
// The Android side of the application as the game's bridge sees it: a UI thread that runs
// the static methods of the native plug-in classes, and messages sent back to the object
// "NativeManager". The device build provides the real one; elsewhere StandInAndroidSide
// answers from settings.
#include <functional>
#include <optional>
#include <string>

namespace OrvNative {

class IAndroidSide {
 public:
  // A message for a method of "NativeManager" with its one string argument.
  using MessageSink = std::function<void(const std::string& method, const std::string& argument)>;

  virtual ~IAndroidSide() = default;
  // Where messages go; they may be sent from any thread. Called once, before any query.
  virtual void Start(MessageSink sink) = 0;
  // Runs the task on the Android UI thread and returns at once.
  virtual void RunOnUiThread(std::function<void()> task) = 0;
  // On the UI thread: the static method of className with the application context as its
  // argument; nothing when the method gives nothing.
  virtual std::optional<std::string> CallStatic(const std::string& className, const std::string& method) = 0;
  // Creates an instance of className and calls method on it (no arguments, no result).
  virtual void CallOnNewInstance(const std::string& className, const std::string& method) = 0;
  // Called on the main thread before each frame's hand-over: the stand-in waits here until
  // the answers it gives without delay have been handed over, so a run without a window
  // plays the same frames every time. The device's side does nothing.
  virtual void Settle() {}
  // Stops the UI thread; nothing runs on it afterwards.
  virtual void Stop() = 0;
};

}  // namespace OrvNative
