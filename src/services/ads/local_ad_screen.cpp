#include "services/ads/local_ad_screen.h"

#include <memory>

#include "engine/ui/box_collider.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/widget.h"

namespace OrvAds {

namespace {

constexpr const char* kFont = "Font/NanumGothicBold";
constexpr int kWidth = static_cast<int>(engine::ui::kDesignWidth);
constexpr int kHeight = static_cast<int>(engine::ui::kDesignHeight);

engine::ui::Sprite* AddSprite(engine::GameObject* parent, const char* name, const char* picture, engine::Vec3 pos,
                              int w, int h, int depth) {
  engine::GameObject* g = engine::GameObject::Create(name, parent);
  g->SetLocalPosition(pos);
  auto* s = g->AddComponent<engine::ui::Sprite>();
  s->SetAtlas("Popup");
  s->SetSpriteName(picture);
  s->SetDimensions(w, h);
  s->SetDepth(depth);
  return s;
}

engine::ui::Label* AddLabel(engine::GameObject* parent, const char* name, engine::Vec3 pos, std::string text, int size,
                            int width, int depth) {
  engine::GameObject* g = engine::GameObject::Create(name, parent);
  g->SetLocalPosition(pos);
  auto* l = g->AddComponent<engine::ui::Label>();
  l->SetFont(kFont);
  l->SetFontSize(size);
  l->SetOverflow(engine::ui::Overflow::ResizeHeight);
  l->SetWidth(width);
  l->SetText(std::move(text));
  l->SetDepth(depth);
  return l;
}

engine::GameObject* WithPanel(const char* name, engine::GameObject* parent, int depth) {
  engine::GameObject* g = engine::GameObject::Create(name, parent);
  auto* panel = g->AddComponent<engine::ui::Panel>();
  panel->SetStartingRenderQueue(LocalAdScreen::kRenderQueue);
  panel->SetDepth(depth);
  return g;
}

}  // namespace

engine::GameObject* LocalAdScreen::Root() {
  if (engine::GameObject* root = m_root.get()) return root;
  engine::GameObject* root = engine::GameObject::Create(kRootName);
  root->AddComponent<engine::ui::UIRoot>();
  engine::GameObject::DontDestroyOnLoad(root);
  m_root = engine::MakeHandle(root);

  // The full-screen advertisement takes every touch while it shows.
  engine::GameObject* full = WithPanel("FullScreen", root, 1);
  AddSprite(full, "Back", "ad_screen", {0, 0, 0}, kWidth, kHeight, 0);
  full->AddComponent<engine::ui::Widget>()->SetDimensions(kWidth, kHeight);
  full->AddComponent<engine::ui::BoxCollider>();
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
                          Choice{"Close", "button_quit", "Close", -440, LocalAdChoice::Close}}) {
    engine::ui::Sprite* sprite = AddSprite(full, c.name, c.picture, {0, c.y, 0}, 300, 96, 3);
    engine::ui::Label* caption = AddLabel(sprite->gameObject(), "Caption", {0, 0, 0}, c.caption, 34, 280, 4);
    caption->SetOverflow(engine::ui::Overflow::ShrinkContent);
    caption->SetHeight(60);
    sprite->gameObject()->AddComponent<engine::ui::BoxCollider>();
    auto* button = sprite->gameObject()->AddComponent<engine::ui::Button>();
    button->onClick.Add([this, choice = c.choice] { Choose(choice); });
  }
  full->SetActive(false);
  m_fullScreen = engine::MakeHandle(full);

  engine::GameObject* banner = WithPanel("Banner", root, 0);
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
  if (engine::GameObject* t = m_title.get())
    if (auto* label = t->GetComponent<engine::ui::Label>()) label->SetText(title);
  if (engine::GameObject* full = m_fullScreen.get()) full->SetActive(true);
}

void LocalAdScreen::Choose(LocalAdChoice choice) {
  if (engine::GameObject* full = m_fullScreen.get()) full->SetActive(false);
  auto done = std::move(m_done);
  m_done = nullptr;
  if (done) done(choice);
}

void LocalAdScreen::SetBanner(bool shown) {
  Root();
  if (engine::GameObject* banner = m_banner.get()) banner->SetActive(shown);
}

bool LocalAdScreen::FullScreenShown() const {
  const engine::GameObject* full = m_fullScreen.get();
  return full && full->activeSelf();
}

bool LocalAdScreen::BannerShown() const {
  const engine::GameObject* banner = m_banner.get();
  return banner && banner->activeSelf();
}

}  // namespace OrvAds
