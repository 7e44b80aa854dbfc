#include "engine/core/application.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace engine {

void Application::Quit() {
  if (Engine* e = Engine::Current()) e->RequestQuit();
}

void Application::OpenURL(const std::string& url) {
  // Only web and store addresses leave the game; anything else could run a local handler.
  if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0 && url.rfind("market://", 0) != 0) {
    log::Warning("refused to open an address that is not a web or store address");
    return;
  }
  if (Engine* e = Engine::Current()) e->backend().OpenURL(url);
}

bool Application::isHeadless() {
  Engine* e = Engine::Current();
  return !e || e->backend().headless();
}

const char* Application::platform() { return "linux"; }

}  // namespace engine
