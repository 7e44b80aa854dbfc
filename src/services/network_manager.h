#pragma once
// NetworkManager: the runner of the web API requests, a component on the persistent object
// "NetworkManager". Web_Request posts a request's JSON body to DefaultURL + its path and
// hands the outcome to the request; Web_DirectRequest fires a GET whose reply nobody reads.
// Every call runs its own routine on this component (so it survives scene loads); the
// transfers are polled once per frame on the main thread and given up after 5 s of real
// time on the system's monotonic clock (the game's frame time stops while it is paused,
// and the headless backend's clock runs far faster than any server answers).
#include <functional>
#include <memory>
#include <string>

#include "data/ports/coupon_result_window.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "services/http_transfers.h"
#include "services/network_base.h"

namespace OrvNetwork {

// Whether the device has a network at all; tests set their own.
class INetworkReachability {
 public:
  virtual ~INetworkReachability() = default;
  virtual bool IsReachable() const = 0;
};

class NetworkManager : public engine::Component {
 public:
  static constexpr double kTimeoutSeconds = 5.0;
  static constexpr const char* kContentType = "text/json";

  const char* TypeName() const override { return "NetworkManager"; }
  // The cached manager; else the scene's; else a new persistent object "NetworkManager".
  static NetworkManager* instance();

  // DefaultURL takes the installation's web API address (empty: no network).
  void Awake() override;
  // Moves the transfers on, once per frame, before the routines read them.
  void Update() override;

  // Sends one request; isForced changes nothing. The outcome arrives through
  // requestPacket->Receive exactly once; with no network before this returns.
  void Web_Request(std::shared_ptr<NetworkBase> requestPacket, bool isForced);
  // Fires one GET; a failure is only logged.
  void Web_DirectRequest(const std::string& URL);
  // POSTs body to a full address with its own content type; finish gets the outcome once,
  // or null when there is no network, the transfer cannot start or 5 s passed.
  void Web_Post(const std::string& URL, std::string body, const std::string& contentType,
                std::function<void(const HttpOutcome*)> finish);

  // Base address of the web API with its trailing "/", or empty.
  std::string DefaultURL;
  // Where a redeemed coupon's message goes (the coupon result window); the text window
  // while none is set.
  std::shared_ptr<data::ICouponResultWindow> CouponResultWindow;

  // Null puts back the defaults: reachable while DefaultURL is set, the system's clock.
  void SetReachability(std::shared_ptr<const INetworkReachability> reachability);
  void SetClock(std::shared_ptr<const engine::MonotonicClock> clock);
  const HttpTransfers& transfers() const { return m_Transfers; }

 private:
  bool IsReachable() const;
  // The routine of one transfer (SendPacket, SendDirectPacket): polled once per frame until
  // done (finish gets the outcome) or 5 s passed (finish gets null); then disposed.
  engine::Routine AwaitTransfer(HttpTransfers::Id id, std::function<void(const HttpOutcome*)> finish);

  HttpTransfers m_Transfers;
  std::shared_ptr<const INetworkReachability> m_Reachability;
  std::shared_ptr<const engine::MonotonicClock> m_Clock;
};

// The system's monotonic clock, in seconds.
class SteadyClock : public engine::MonotonicClock {
 public:
  double Seconds() const override;
};

}  // namespace OrvNetwork
