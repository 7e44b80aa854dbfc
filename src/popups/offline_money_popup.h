#pragma once
// OfflineMoneyPopup: the come-back gold ("Prefab/Popup/OfflineMoneyPopup", kind
// ComebackMoneyPopup): a tenth of the wave's maximum gold for each minute away on the
// network clock, at most 600 minutes, fixed when the popup starts. Confirming pays it and
// clears the pending reward; the back key pays nothing and leaves it pending. The bottom
// banner shows while it is open.
#include <cstdint>
#include <string>

#include "data/date_time.h"
#include "engine/core/handle.h"
#include "engine/ui/label.h"
#include "framework/popup/popup_base.h"

class OfflineMoneyPopup : public OrvPopup::PopupBase {
  QB_COMPONENT(OfflineMoneyPopup)
 public:
  static constexpr float kMaxMinutes = 600.f;

  engine::Handle<engine::ui::Label> TextLabel;
  engine::Handle<engine::ui::Label> OkLabel;
  engine::Handle<engine::ui::Label> MoneyLabel;
  int64_t nMoney = 0;
  std::string GoldFormat = "{0:#,##0}";

  // The gold for an absence from `left` to `now` at a wave's maximum gold: single
  // precision as the game counts it; an absence that runs backwards (a clock set back, or
  // not synchronised) pays nothing.
  static int64_t ComebackGold(OrvModel::DateTime left, OrvModel::DateTime now, int32_t waveMaxGold);

  void InitializePopup() override;
  void StartPopup() override;
  void ClickYesButton();
  void ClickBannerButton();

  void RemapReferences(const engine::CloneMap& map) override;
};
