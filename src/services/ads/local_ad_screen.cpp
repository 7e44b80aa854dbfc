#include "services/ads/local_ad_screen.h"

#include <memory>

#include "engine/ui/ui_root.h"
#include "services/ads/local_screen_parts.h"

namespace OrvAds {

namespace {
constexpr int kWidth = static_cast<int>(engine::ui::kDesignWidth);
constexpr int kHeight = static_cast<int>(engine::ui::kDesignHeight);
}  // namespace

using namespace local_screen;

engine::GameObject* LocalAdScreen::Root() {
  if (engine::GameObject* root = m_root.get()) return root;
  engine::GameObject* root = MakeRoot(kRootName);
  m_root = engine::MakeHandle(root);

  engine::GameObject* full = AddFullScreen("FullScreen", /*sprite*/ "ad_screen", root, 1);
  m_title = engine::MakeHandle(AddLabel(full, "Title", {0, 300, 0}, "", 44, 640, 2)->gameObject());
  AddLabel(full, "Note", {0, 200, 0}, "A stand-in advertisement: nothing is shown or earned outside the game.", 26,
           600, 2);
  struct Choice {
    const char* name;
    const char* picture;
    const char* caption;
    float y;
    LocalAdChoice choice;
  };
  for (const Choice& c : {Choice{"WatchToEnd", "button_ok", "Watch to end", -200, LocalAdChoice::WatchToEnd},
                          Choice{"Skip", "button_cancel", "Skip", -320, LocalAdChoice::Skip},
                          Choice{"Close", "button_quit", "Close", -440, LocalAdChoice::Close}})
    AddButton(full, c.name, c.picture, c.caption, {0, c.y, 0}, 300, 96, [this, choice = c.choice] { Choose(choice); });
  m_fullScreen = engine::MakeHandle(full);

  engine::GameObject* banner = AddPanel("Banner", root, 0);
  AddSprite(banner, "Strip", "ad_banner", {0, -(kHeight - kBannerHeight) / 2.0f, 0}, kWidth, kBannerHeight, 0);
  banner->SetActive(false);
  m_banner = engine::MakeHandle(banner);
  return root;
}

void LocalAdScreen::ShowFullScreen(const std::string& title, std::function<void(LocalAdChoice)> done) {
  if (FullScreenShown()) {
    if (done) done(LocalAdChoice::Close);
    return;
  }
  Root();
  m_done = std::move(done);
  local_screen::SetText(m_title, title);
  if (engine::GameObject* full = m_fullScreen.get()) full->SetActive(true);
}

void LocalAdScreen::Choose(LocalAdChoice choice) { HideAndAnswer(m_fullScreen, m_done, choice); }

void LocalAdScreen::SetBanner(bool shown) {
  Root();
  if (engine::GameObject* banner = m_banner.get()) banner->SetActive(shown);
}

bool LocalAdScreen::FullScreenShown() const { return IsShown(m_fullScreen); }

bool LocalAdScreen::BannerShown() const { return IsShown(m_banner); }

}  // namespace OrvAds
