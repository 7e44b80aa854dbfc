#pragma once
// FreeMagicStonePopup2: the daily magic-stone factory ("Prefab/Popup/FreeMagicStonePopup2"):
// up to ten lottery draws a calendar day, 60 s apart, every time taken from the network
// clock. While that clock has not synchronised in this run it refuses claims with a
// message, so no wait is ever set from the year-1 time it reads then.
#include <cstdint>

#include "data/date_time.h"
#include "engine/core/handle.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "framework/popup/popup_base.h"
#include "popups/time_span.h"

class DataManager;

class FreeMagicStonePopup2 : public OrvPopup::PopupBase {
  QB_COMPONENT(FreeMagicStonePopup2)
 public:
  static constexpr const char* kWhite = "FFFFFF";
  static constexpr const char* kGrey = "777777";

  engine::Handle<engine::ui::Label> TitleLabel;
  engine::Handle<engine::ui::Label> ReaminTimeLabel;
  engine::Handle<engine::ui::Label> TodayCountLabel;
  engine::Handle<engine::ui::Label> CommentLabel;
  engine::Handle<engine::ui::Label> ButtonLabel;
  engine::Handle<engine::ui::Button> buttonObject;
  engine::Handle<engine::ui::Sprite> ButtonSprite;
  OrvModel::DateTime NextDay{};
  int32_t SecondBackup = 0;

  // The wait before the next claim, on one reading of the network clock (the hub's too).
  static popups::TimeSpan Wait(const DataManager& dm);
  static bool ClaimsLeft(const DataManager& dm);

  void InitializePopup() override;
  void Setting();
  void UpdatePopup() override;
  void ClickButton1();
  void ExitButton();

  void RemapReferences(const engine::CloneMap& map) override;

 private:
  void SetButtonColor(const char* hex);
  void DrawWait(int64_t minutes, int64_t seconds);
  void DrawNextDay();
};
