#pragma once
// The pieces the local stand-ins' window screens are built from, so the advertisement, the
// snapshot picker and the offer wall look alike: a persistent UI root of their own above
// every popup, full-screen panels that take every touch, captions and popup buttons.
#include <functional>
#include <string>

#include "engine/core/object.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

namespace OrvAds::local_screen {

// Above popups and the indicator.
constexpr int kRenderQueue = 5000;

// A persistent object with a UI root of its own.
engine::GameObject* MakeRoot(const char* name);
// A hidden full-screen panel on its backdrop picture that takes every touch while it shows.
engine::GameObject* AddFullScreen(const char* name, const char* picture, engine::GameObject* root, int depth);
engine::GameObject* AddPanel(const char* name, engine::GameObject* parent, int depth);
engine::ui::Sprite* AddSprite(engine::GameObject* parent, const char* name, const char* picture, engine::Vec3 pos,
                              int w, int h, int depth);
engine::ui::Label* AddLabel(engine::GameObject* parent, const char* name, engine::Vec3 pos, std::string text, int size,
                            int width, int depth);
// A popup button with its caption shrunk to fit; returns the caption.
engine::ui::Label* AddButton(engine::GameObject* parent, const char* name, const char* picture,
                             const std::string& caption, engine::Vec3 pos, int w, int h,
                             std::function<void()> onClick);
void SetText(const engine::Handle<engine::GameObject>& label, const std::string& text);
bool IsShown(const engine::Handle<engine::GameObject>& panel);

// Hides the panel and gives the player's answer to the waiting callback, once.
template <class... Args>
void HideAndAnswer(const engine::Handle<engine::GameObject>& panel, std::function<void(Args...)>& done,
                   Args... args) {
  if (engine::GameObject* g = panel.get()) g->SetActive(false);
  auto answer = std::move(done);
  done = nullptr;
  if (answer) answer(args...);
}

}  // namespace OrvAds::local_screen
