#include "engine/core/application.h"

#include <utility>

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

namespace {
struct Names {
  std::string folder = "engine-app";
  std::string title = "Engine";
};
Names& ProgramNames() {
  static Names names;
  return names;
}
}  // namespace

void Application::SetNames(std::string folderName, std::string title) {
  ProgramNames() = Names{std::move(folderName), std::move(title)};
}
const std::string& Application::FolderName() { return ProgramNames().folder; }
const std::string& Application::Title() { return ProgramNames().title; }

}  // namespace engine
