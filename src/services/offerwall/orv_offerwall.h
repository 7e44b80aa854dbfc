#pragma once
// OrvOfferwall: the offer wall of the free magic-stone hub. Init connects the service and
// makes the placement "getmagicstone"; ShowOfferwall shows its content when ready (else
// asks for it); when the player closes the wall the game asks its own server how many
// magic stones wait for this player (requestRewards, on the persistent DataManager) and
// credits them as bought.
//
// All state is static: the component is not kept across scene loads, and once one is
// destroyed no new one is made, yet Init, ShowOfferwall and the reward request go on working.
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "services/offerwall/offerwall_service.h"

namespace Model {

class OrvOfferwall : public engine::Component {
 public:
  static constexpr const char* kPlacementName = "getmagicstone";
  static constexpr const char* kRewardPath = "lumbrick/currency";

  const char* TypeName() const override { return "OrvOfferwall"; }

  // The scene's component, else one on a new object "OrvOfferwall"; null once one was
  // destroyed (applicationIsQuitting).
  static OrvOfferwall* Instance();
  static bool HasInstance();
  static bool IsDestroyed();

  // The service Init connects; the local stand-in when none was set.
  static void SetService(std::shared_ptr<IOfferwallService> service);
  static IOfferwallService& Service();

  static void Init();
  static void ShowOfferwall();
  // The reward request, to be started on DataManager. At most one runs; a second start
  // ends at once. Every caller passes isPost true.
  static engine::Routine requestRewards(std::string URL, bool isPost);
  static std::string OfferwallURL();
  static std::string ServerURL();

  void Initialize() {}
  void OnDestroy() override;
  void OnApplicationQuit() override { applicationIsQuitting = true; }

  // Back to a fresh process's state (tests).
  static void ResetStatics();

  static std::shared_ptr<IOfferwallPlacement> MagicStonePlacement;
  static bool m_bIsRequesting;
  static bool applicationIsQuitting;

 private:
  static void OnConnectSucceeded();
  static void OnContentDismissed();
  // Hands the service's events over once a frame, on DataManager (the component may be gone).
  static engine::Routine PumpEvents();
};

}  // namespace Model
