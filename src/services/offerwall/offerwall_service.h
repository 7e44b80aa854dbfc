#pragma once
// The outside offer-wall service as the game uses it: connect with the key, the player's
// id, placements whose content is requested, then shown; two events (connect succeeded,
// content dismissed). Handlers are added, never replaced, so one added twice hears an event
// twice. Events reach them on the main thread in DispatchEvents, run once a frame.
#include <functional>
#include <memory>
#include <string>

namespace Model {

class IOfferwallPlacement {
 public:
  virtual ~IOfferwallPlacement() = default;
  virtual const std::string& Name() const = 0;
  virtual void RequestContent() = 0;
  virtual bool IsContentReady() const = 0;
  virtual void ShowContent() = 0;
};

class IOfferwallService {
 public:
  using Handler = std::function<void()>;

  virtual ~IOfferwallService() = default;
  virtual void Connect(const std::string& key) = 0;
  virtual void SetUserId(const std::string& userId) = 0;
  virtual std::shared_ptr<IOfferwallPlacement> CreatePlacement(const std::string& name) = 0;
  virtual void AddConnectSucceededHandler(Handler handler) = 0;
  virtual void AddContentDismissedHandler(Handler handler) = 0;
  virtual void DispatchEvents() = 0;
};

}  // namespace Model
