#pragma once
// Indicator: shows and hides the current scene's busy indicator (the object
// "IndicatorObject") while the game waits for a service, and remembers whether it is
// meant to be shown, so that the scenes can ignore the back key meanwhile.
#include <memory>

#include "data/ports/interface_services.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"

class Indicator : public engine::Component, public data::IBusyIndicator {
 public:
  static constexpr const char* kIndicatorObjectName = "IndicatorObject";

  const char* TypeName() const override { return "Indicator"; }
  // The cached indicator; else the scene's; else a new persistent object "Indicator".
  static Indicator* instance();

  void Awake() override;
  // Shows (true) or hides the busy indicator; the scene's object is looked up again when
  // the one remembered went with its scene.
  void SetIndicator(bool flag) override;
  // This indicator as the game-state object's busy port.
  std::shared_ptr<data::IBusyIndicator> BusyIndicatorPort();

  engine::Handle<engine::GameObject> MyGameObject;
  bool m_bIndicatorFlag = false;
};
