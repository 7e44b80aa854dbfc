#pragma once
// RuneBuyPopup: the store's rune-stone gamble ("Prefab/Popup/RuneBuyPopup"): five rune icons
// on the reel.
#include "popups/gamble/gamble_popup.h"

class RuneBuyPopup : public popups::GamblePopup {
  QB_COMPONENT(RuneBuyPopup)
 public:
  RuneBuyPopup() : GamblePopup(popups::RuneGambleRules()) {}
};
