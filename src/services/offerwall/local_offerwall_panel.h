#pragma once
// What the local offer-wall stand-in shows in the window: a panel the player closes, whose
// closing is the wall's dismissal. Headless runs set no panel and keep the scripted delay.
#include <functional>

#include "engine/core/handle.h"
#include "engine/core/object.h"

namespace Model {

class ILocalOfferwallPanel {
 public:
  virtual ~ILocalOfferwallPanel() = default;
  // Shows the wall until the player closes it; closed runs once then. A show while the
  // panel is open is ignored: that wall is dismissed once, when the player closes it.
  virtual void Show(std::function<void()> closed) = 0;
};

// The panel on a persistent UI root of its own, made on first use, above every popup.
class LocalOfferwallPanel : public ILocalOfferwallPanel {
 public:
  static constexpr const char* kRootName = "LocalOfferwallPanel";

  void Show(std::function<void()> closed) override;
  bool Shown() const;

 private:
  engine::GameObject* Root();
  void Close();

  engine::Handle<engine::GameObject> m_root;
  engine::Handle<engine::GameObject> m_panel;
  std::function<void()> m_closed;
};

}  // namespace Model
