#pragma once
// FreeMagicStonePopup: the free magic-stone hub ("Prefab/Popup/FreeMagicStonePopup"): the
// offer wall, and the daily factory with its status line (claims left, the wait, or none
// left), redrawn only when the wait's seconds change. Neither it nor the factory pauses
// the game.
#include <cstdint>

#include "engine/core/handle.h"
#include "engine/ui/label.h"
#include "framework/popup/popup_base.h"

class FreeMagicStonePopup : public OrvPopup::PopupBase {
  QB_COMPONENT(FreeMagicStonePopup)
 public:
  engine::Handle<engine::ui::Label> TitleLabel;
  engine::Handle<engine::ui::Label> Button1Label;
  engine::Handle<engine::ui::Label> Button2Label;
  engine::Handle<engine::ui::Label> FreeMagicLabel;
  engine::Handle<engine::GameObject> NotiSprite;
  int32_t FreeMagicStoneFactoryBackup = 0;
  bool GetPossibleFlag = false;

  void InitializePopup() override;
  // The battle screen opens the hub through the generic path: it sets itself up once placed.
  void CreateInit() override { Setting(); }
  void Setting();
  void UpdatePopup() override;
  void ClickButton1();
  void ClickButton2();
  void ExitButton();

  void RemapReferences(const engine::CloneMap& map) override;

 private:
  void DrawStatus(bool waitOver, int64_t minutes, int64_t seconds);
};
