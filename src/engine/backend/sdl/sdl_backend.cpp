#include "engine/backend/sdl/sdl_backend.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <string_view>

#include "engine/backend/sdl/sdl_fonts.h"
#include "engine/backend/sdl/sdl_painter.h"
#include "engine/backend/sdl/sdl_runtime_dir.h"
#include "engine/backend/sdl/sdl_screenshot.h"
#include "engine/core/application.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/saturate.h"
#include "engine/core/text_input.h"
#include "engine/render/draw_list.h"

namespace engine {

namespace {
KeyCode MapKey(SDL_Keycode k) {
  switch (k) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return KeyCode::Escape;
    case SDLK_RETURN: return KeyCode::Return;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_UP: return KeyCode::Up;
    case SDLK_DOWN: return KeyCode::Down;
    case SDLK_LEFT: return KeyCode::Left;
    case SDLK_RIGHT: return KeyCode::Right;
    case SDLK_F1: return KeyCode::F1;
    case SDLK_F2: return KeyCode::F2;
    case SDLK_F3: return KeyCode::F3;
    case SDLK_F4: return KeyCode::F4;
    default: return KeyCode::None;
  }
}
}  // namespace

SdlBackend::SdlBackend() = default;

SdlBackend::~SdlBackend() {
  m_painter.reset();  // its textures go before the renderer
  m_fonts.reset();
  if (m_renderer) SDL_DestroyRenderer(m_renderer);
  if (m_window) SDL_DestroyWindow(m_window);
  if (m_start) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
}

bool SdlBackend::Init(std::string* error) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  EnsureRuntimeDir();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    if (error) *error = std::string("no display available (") + SDL_GetError() + ")";
    return false;
  }
  // SDL falls back to an invisible offscreen window when there is no display; a player
  // would see nothing, so that counts as no display unless it was asked for by name.
  const char* driver = SDL_GetCurrentVideoDriver();
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  if (driver && std::string_view(driver) == "offscreen" && !(asked && std::string_view(asked) == "offscreen")) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
    if (error) *error = "no display available";
    return false;
  }
  m_start = SDL_GetPerformanceCounter();
  SDL_DisplayMode mode{};
  int h = 960;
  if (SDL_GetDesktopDisplayMode(0, &mode) == 0 && mode.h > 0) h = std::clamp(mode.h * 85 / 100, 480, 1280);
  const int w = h * 720 / 1280;
  m_window = SDL_CreateWindow(Application::Title().c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                              SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!m_window) {
    if (error) *error = std::string("cannot open a window (") + SDL_GetError() + ")";
    return false;
  }
  m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_ACCELERATED);
  if (!m_renderer) m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_SOFTWARE);
  if (!m_renderer) {
    if (error) *error = std::string("cannot create a renderer (") + SDL_GetError() + ")";
    return false;
  }
  SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
  // Typed text only while a text field has the focus (no on-screen keyboard before).
  SDL_StopTextInput();
  if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0)
    log::Warning(std::string("PNG pictures cannot be loaded: ") + IMG_GetError());
  m_fonts = std::make_unique<SdlFonts>();
  m_painter = std::make_unique<SdlPainter>(m_renderer, *m_fonts);
  return true;
}

void SdlBackend::Submit(const DrawList& list) {
  if (!m_painter) return;
  m_painter->Begin(viewport());
  for (const DrawCommand& c : list.commands()) m_painter->Draw(c);
  m_presented = true;
}

TextMeasurer* SdlBackend::textMeasurer() { return m_fonts && m_fonts->ok() ? m_fonts.get() : nullptr; }

void SdlBackend::CaptureFrame(long n, const std::string& file) {
  m_captureFrame = m_frames + std::max(1L, n);
  m_captureFile = file;
  m_captured = false;
  m_captureError.clear();
}

double SdlBackend::Now() const {
  if (!m_start) return 0;
  return static_cast<double>(SDL_GetPerformanceCounter() - m_start) /
         static_cast<double>(SDL_GetPerformanceFrequency());
}

Vec2 SdlBackend::ScreenSize() const {
  int w = 720, h = 1280;
  if (m_renderer) SDL_GetRendererOutputSize(m_renderer, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

SdlBackend::Viewport SdlBackend::viewport() const {
  const Vec2 s = ScreenSize();
  Viewport v;
  v.scale = std::min(s.x / 720.0f, s.y / 1280.0f);
  v.w = SaturateCast<int>(720 * v.scale);
  v.h = SaturateCast<int>(1280 * v.scale);
  v.x = (SaturateCast<int>(s.x) - v.w) / 2;
  v.y = (SaturateCast<int>(s.y) - v.h) / 2;
  return v;
}

void SdlBackend::PollEvents(Input& input) {
  // Window coordinates are logical; the renderer may be HiDPI: scale pointer positions.
  int ww = 1, wh = 1;
  SDL_GetWindowSize(m_window, &ww, &wh);
  const Vec2 out = ScreenSize();
  const float sx = out.x / static_cast<float>(std::max(ww, 1)), sy = out.y / static_cast<float>(std::max(wh, 1));
  // The platform's text input (and an on-screen keyboard) only while a text field wants it.
  if (TextInput::wanted() != (SDL_IsTextInputActive() == SDL_TRUE)) {
    if (TextInput::wanted())
      SDL_StartTextInput();
    else
      SDL_StopTextInput();
  }
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT: input.RequestQuit(); break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) input.ReportApplicationPaused(true);
        if (e.window.event == SDL_WINDOWEVENT_RESTORED) input.ReportApplicationPaused(false);
        break;
      case SDL_APP_WILLENTERBACKGROUND: input.ReportApplicationPaused(true); break;
      case SDL_APP_DIDENTERFOREGROUND: input.ReportApplicationPaused(false); break;
      case SDL_KEYDOWN:
        if (!e.key.repeat) input.KeyDown(MapKey(e.key.keysym.sym));
        break;
      case SDL_KEYUP: input.KeyUp(MapKey(e.key.keysym.sym)); break;
      case SDL_TEXTINPUT: TextInput::Typed(e.text.text); break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT) input.Pointer({PointerPhase::Down, {e.button.x * sx, e.button.y * sy}});
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT) input.Pointer({PointerPhase::Up, {e.button.x * sx, e.button.y * sy}});
        break;
      case SDL_MOUSEMOTION: input.Pointer({PointerPhase::Move, {e.motion.x * sx, e.motion.y * sy}}); break;
      default: break;
    }
  }
}

void SdlBackend::EndFrame(int targetFrameRate) {
  // Nothing drew this frame (no UI yet): show the letterboxed design space.
  if (!m_presented && m_painter) m_painter->Begin(viewport());
  if (++m_frames == m_captureFrame && !m_captureFile.empty()) {
    m_captured = SaveScreenshot(m_renderer, viewport(), m_captureFile, &m_captureError);
    if (!m_captured) log::Error("cannot save the screenshot " + m_captureFile + ": " + m_captureError);
  }
  SDL_RenderPresent(m_renderer);
  m_presented = false;
  if (targetFrameRate > 0) {
    const double period = 1.0 / targetFrameRate;
    const double wait = m_lastFrameEnd + period - Now();
    if (wait > 0.0005) SDL_Delay(static_cast<Uint32>(wait * 1000));
  }
  m_lastFrameEnd = Now();
}

void SdlBackend::OpenURL(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) log::Warning(std::string("cannot open the address: ") + SDL_GetError());
}

}  // namespace engine
