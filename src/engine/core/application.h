#pragma once
// Application-level services: quit, external addresses, the platform.
#include <string>

namespace engine {

class Application {
 public:
  static void Quit();
  static void OpenURL(const std::string& url);
  static bool isHeadless();
  static const char* platform();  // "linux"

  // The program's names as the engine uses them: FolderName names its folders under the
  // XDG locations ("<name>", "<name>-external") and its runtime folder, Title its window.
  // The program sets them before anything starts; the engine names no program of its own
  // and uses neutral names until then.
  static void SetNames(std::string folderName, std::string title);
  static const std::string& FolderName();
  static const std::string& Title();
};

}  // namespace engine
