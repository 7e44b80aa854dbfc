#pragma once
// SDL window backend: a resizable, HiDPI-aware window that shows the 720 x 1280 design
// space letterboxed, real-time pacing to the target frame rate, mouse as one finger.
// It draws each frame's draw list (sdl_painter.h) and can save a frame as a PNG.
#include <memory>
#include <string>

#include "engine/backend/sdl/sdl_viewport.h"
#include "engine/core/backend.h"

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

class SdlFonts;
class SdlPainter;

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
  void Submit(const DrawList& list) override;
  TextMeasurer* textMeasurer() override;

  // Saves the picture of frame n (1 = the first) to a PNG file before it is presented.
  void CaptureFrame(long n, const std::string& file);
  // True once the capture was written; false before, or with the reason when it failed.
  bool captured() const { return m_captured; }
  const std::string& captureError() const { return m_captureError; }

  SDL_Window* window() const { return m_window; }
  SDL_Renderer* renderer() const { return m_renderer; }
  // The design-space rectangle inside the window, in output pixels.
  using Viewport = SdlViewport;
  Viewport viewport() const;

 private:
  SDL_Window* m_window = nullptr;
  SDL_Renderer* m_renderer = nullptr;
  unsigned long long m_start = 0;
  double m_lastFrameEnd = 0;
  bool m_presented = false;
  std::unique_ptr<SdlFonts> m_fonts;
  std::unique_ptr<SdlPainter> m_painter;
  long m_frames = 0;
  long m_captureFrame = 0;
  std::string m_captureFile;
  std::string m_captureError;
  bool m_captured = false;
};

}  // namespace engine
