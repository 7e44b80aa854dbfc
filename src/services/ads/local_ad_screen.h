#pragma once
// What the local advertising stand-ins show in the window: a full-screen "advertisement"
// the player ends with Watch to end, Skip or Close, and a banner strip at the bottom edge.
// Headless runs keep the scripted outcomes and set no screen.
#include <functional>
#include <string>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "services/ads/local_screen_parts.h"

namespace OrvAds {

enum class LocalAdChoice { WatchToEnd, Skip, Close };

class ILocalAdScreen {
 public:
  virtual ~ILocalAdScreen() = default;
  // Shows the advertisement over everything until the player chooses; done gets the choice
  // once. A second show while one is open replaces nothing: it is answered Close at once.
  virtual void ShowFullScreen(const std::string& title, std::function<void(LocalAdChoice)> done) = 0;
  virtual void SetBanner(bool shown) = 0;
};

// The screen on a persistent UI root of its own, made on first use, above every popup.
class LocalAdScreen : public ILocalAdScreen {
 public:
  static constexpr const char* kRootName = "LocalAdScreen";
  static constexpr int kRenderQueue = local_screen::kRenderQueue;
  static constexpr int kBannerHeight = 100;

  void ShowFullScreen(const std::string& title, std::function<void(LocalAdChoice)> done) override;
  void SetBanner(bool shown) override;

  bool FullScreenShown() const;
  bool BannerShown() const;

 private:
  engine::GameObject* Root();
  void Choose(LocalAdChoice choice);

  engine::Handle<engine::GameObject> m_root;
  engine::Handle<engine::GameObject> m_fullScreen;
  engine::Handle<engine::GameObject> m_banner;
  engine::Handle<engine::GameObject> m_title;
  std::function<void(LocalAdChoice)> m_done;
};

}  // namespace OrvAds
