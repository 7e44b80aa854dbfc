#include "services/offerwall/local_offerwall_service.h"

namespace Model {

class LocalOfferwallService::Placement : public IOfferwallPlacement {
 public:
  Placement(std::weak_ptr<LocalOfferwallService> owner, std::string name)
      : m_owner(std::move(owner)), m_name(std::move(name)) {}
  const std::string& Name() const override { return m_name; }
  void RequestContent() override {
    auto owner = m_owner.lock();
    if (!owner) return;
    owner->calls.push_back("RequestContent " + m_name);
    m_ready = false;
    owner->m_timeline.After(owner->script.contentSeconds, [this, alive = std::weak_ptr<bool>(m_alive)] {
      if (!alive.expired()) m_ready = true;
    });
  }
  bool IsContentReady() const override { return m_ready; }
  void ShowContent() override {
    auto owner = m_owner.lock();
    if (!owner) return;
    owner->calls.push_back("ShowContent " + m_name);
    if (!m_ready) return;
    m_ready = false;  // a shown content is used up
    auto dismiss = [weak = m_owner] {
      if (auto o = weak.lock()) o->Dismiss();
    };
    if (owner->panel) {
      // The player's close goes through the main loop, as the service's own events do.
      owner->panel->Show([weak = m_owner, dismiss] {
        if (auto o = weak.lock()) o->m_timeline.After(0, dismiss);
      });
      return;
    }
    owner->m_timeline.After(owner->script.dismissSeconds, dismiss);
  }

 private:
  std::weak_ptr<LocalOfferwallService> m_owner;
  std::string m_name;
  bool m_ready = false;
  std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

void LocalOfferwallService::Raise(const std::vector<Handler>& handlers) {
  const std::vector<Handler> copy = handlers;  // a handler may add handlers
  for (const Handler& h : copy)
    if (h) h();
}

void LocalOfferwallService::Connect(const std::string& key) {
  calls.push_back("Connect " + std::to_string(key.size()) + " characters");
  if (!script.connects) return;
  m_timeline.After(script.connectSeconds, [weak = weak_from_this()] {
    if (auto self = weak.lock()) Raise(self->m_connected);
  });
}

void LocalOfferwallService::SetUserId(const std::string& id) {
  calls.push_back("SetUserId");
  userId = id;
}

std::shared_ptr<IOfferwallPlacement> LocalOfferwallService::CreatePlacement(const std::string& name) {
  calls.push_back("CreatePlacement " + name);
  return std::make_shared<Placement>(weak_from_this(), name);
}

void LocalOfferwallService::Dismiss() {
  calls.push_back("Dismissed");
  Raise(m_dismissed);
}

}  // namespace Model
