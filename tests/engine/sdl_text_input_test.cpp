// Typed text in the window backend: the platform's text input runs only while a text field
// wants it, and its text events reach the engine's typed text. Skips without a display;
// the sdl_under_xvfb test runs it under Xvfb.
#if QB_WITH_SDL
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "engine/backend/sdl/sdl_backend.h"
#include "engine/core/engine.h"
#include "engine/core/text_input.h"

namespace {

void PushText(const char* utf8) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  std::strncpy(e.text.text, utf8, sizeof e.text.text - 1);
  ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

// Records what the typed text was during Update, before the frame clears it.
class TypedSeen : public engine::EngineModule {
 public:
  void BeforeUpdate() override { seen += engine::TextInput::typed(); }
  std::string seen;
};

TEST(SdlTextInput, TextEventsReachTheEngineAndTheInputFollowsTheWish) {
  auto backend = std::make_unique<engine::SdlBackend>();
  std::string error;
  if (!backend->Init(&error)) GTEST_SKIP() << "no display here (" << error << "); run under xvfb-run";
  engine::Engine eng(std::move(backend));
  TypedSeen seen;
  eng.AddModule(&seen);
  eng.RunFrame();
  EXPECT_FALSE(SDL_IsTextInputActive()) << "no field wants text at the start";

  engine::TextInput::SetWanted(true);
  eng.RunFrame();
  EXPECT_TRUE(SDL_IsTextInputActive());
  PushText("ab");
  PushText("é");
  eng.RunFrame();
  EXPECT_EQ(seen.seen, "abé");
  EXPECT_EQ(engine::TextInput::typed(), "") << "gone after the frame";

  engine::TextInput::SetWanted(false);
  eng.RunFrame();
  EXPECT_FALSE(SDL_IsTextInputActive());
  eng.RemoveModule(&seen);
}

}  // namespace
#endif
