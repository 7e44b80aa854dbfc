#pragma once
// BossToastPopup: the boss level-up notice ("Prefab/Popup/BossToastPopup"), in the toast band
// and not on the popup stack. It always shows its own two texts; it rises 40 units a second of
// its clock (the engine's fixed step once per frame, so it runs while the game is paused),
// stands for a second, fades over 0.3 s and destroys itself.
#include <string>

#include "engine/core/handle.h"
#include "engine/ui/label.h"
#include "framework/popup/popup_base.h"

class BossToastPopup : public OrvPopup::PopupBase {
  QB_COMPONENT(BossToastPopup)
 public:
  static constexpr float kStandTime = 1.0f, kFadeTime = 0.3f, kRiseSpeed = 40.0f;

  engine::Handle<engine::ui::Label> TextLabel1, TextLabel2;
  float DeleteTime = 0;

  void InitializePopup() override;
  void StartPopup() override;
  void UpdatePopup() override;
  bool SetLines(const std::string& line1, const std::string& line2) override;
  void RemapReferences(const engine::CloneMap& map) override;
};
