#include "services/offerwall/local_offerwall_panel.h"

#include "services/ads/local_screen_parts.h"

namespace Model {

using namespace OrvAds::local_screen;

engine::GameObject* LocalOfferwallPanel::Root() {
  if (engine::GameObject* root = m_root.get()) return root;
  engine::GameObject* root = MakeRoot(kRootName);
  m_root = engine::MakeHandle(root);

  engine::GameObject* panel = AddFullScreen("Offerwall", /*sprite*/ "offerwall_screen", root, 1);
  AddLabel(panel, "Title", {0, 300, 0}, "Offer wall", 44, 640, 2);
  AddLabel(panel, "Note", {0, 180, 0},
           "A stand-in offer wall: no offers are shown here. Closing it asks the game's server for rewards.", 26, 600,
           2);
  AddButton(panel, "Close", "button_quit", "Close", {0, -440, 0}, 300, 96, [this] { Close(); });
  m_panel = engine::MakeHandle(panel);
  return root;
}

void LocalOfferwallPanel::Show(std::function<void()> closed) {
  if (Shown()) return;
  Root();
  m_closed = std::move(closed);
  if (engine::GameObject* panel = m_panel.get()) panel->SetActive(true);
}

void LocalOfferwallPanel::Close() { HideAndAnswer(m_panel, m_closed); }

bool LocalOfferwallPanel::Shown() const { return IsShown(m_panel); }

}  // namespace Model
