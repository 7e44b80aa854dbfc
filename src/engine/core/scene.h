#pragma once
// Scenes registered by name. A load destroys the non-persistent objects and runs the
// scene's builder. LoadScene completes at the end of the current frame; LoadSceneAsync
// one frame later, reporting done through its operation.
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine {

struct AsyncOperation {
  bool isDone = false;
  float progress = 0;
};

class SceneManager {
 public:
  using Builder = std::function<void()>;

  static void RegisterScene(const std::string& name, Builder build);
  static bool HasScene(const std::string& name);
  static bool LoadScene(const std::string& name);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
  static std::string activeSceneName();

  // Engine side.
  void Register(const std::string& name, Builder build) { m_builders[name] = std::move(build); }
  bool Has(const std::string& name) const { return m_builders.count(name) > 0; }
  bool RequestLoad(const std::string& name, std::shared_ptr<AsyncOperation> op, int delayFrames);
  // Called at the end of each frame; performs a due load.
  void EndOfFrame();
  // Loads at once (start-up).
  bool LoadNow(const std::string& name);
  const std::string& active() const { return m_active; }
  bool loadPending() const { return !m_pending.empty(); }

 private:
  std::map<std::string, Builder> m_builders;
  std::string m_active;
  std::string m_pending;
  int m_delay = 0;
  std::shared_ptr<AsyncOperation> m_op;
};

}  // namespace engine
