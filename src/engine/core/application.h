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
};

}  // namespace engine
