#pragma once
// SDL window backend: a resizable, HiDPI-aware window that shows the 720 x 1280 design
// space letterboxed, real-time pacing to the target frame rate, mouse as one finger.
#include <string>

#include "engine/core/backend.h"

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

class SdlBackend : public Backend {
 public:
  SdlBackend();
  ~SdlBackend() override;
  const char* Name() const override { return "sdl"; }
  bool headless() const override { return false; }
  bool Init(std::string* error) override;
  double Now() const override;
  void PollEvents(Input& input) override;
  void EndFrame(int targetFrameRate) override;
  Vec2 ScreenSize() const override;
  void OpenURL(const std::string& url) override;

  SDL_Window* window() const { return m_window; }
  SDL_Renderer* renderer() const { return m_renderer; }
  // The design-space rectangle inside the window, in output pixels.
  struct Viewport {
    int x = 0, y = 0, w = 720, h = 1280;
    float scale = 1;
  };
  Viewport viewport() const;

 private:
  SDL_Window* m_window = nullptr;
  SDL_Renderer* m_renderer = nullptr;
  unsigned long long m_start = 0;
  double m_lastFrameEnd = 0;
  bool m_presented = false;
};

}  // namespace engine
