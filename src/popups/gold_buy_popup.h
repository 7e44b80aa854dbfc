#pragma once
// GoldBuyPopup: the gold pack bought with magic stones ("Prefab/Popup/GoldBuyPopup"). The
// store row has taken the stones; this popup credits the whole pack and saves at once, so
// the payment and the gold reach the save file together. Its clock (the fixed step once a
// frame) throws the coin streams at 1 s, which only show the gold arriving, turns and
// fades the back light, and keeps the popup from closing (also by the back key) until 3 s.
#include <cstdint>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "framework/popup/popup_base.h"

class GoldBuyPopup : public OrvPopup::PopupBase {
  QB_COMPONENT(GoldBuyPopup)
 public:
  static constexpr float kCoinTime = 1.f, kCloseTime = 3.f, kFadeStart = 3.f, kFadeEnd = 4.f;
  static constexpr float kLightTurnSpeed = -20.f;  // degrees a second about z
  static constexpr int32_t kCoinStreams = 5;

  engine::Handle<engine::GameObject> GoldSprite;
  engine::Handle<engine::ui::Label> GoldLabel;
  engine::Handle<engine::GameObject> BackLight;
  engine::Handle<engine::ui::Widget> Sprite;
  int64_t GetGold = 0;
  engine::Handle<engine::ui::Label> CloseLabel;
  // The amounts of the coin streams thrown, in order.
  std::vector<int64_t> ThrownStreams;

  // Five equal streams (truncated) and the rest, when there is one.
  static std::vector<int64_t> CoinStreams(int64_t gold);

  void InitializePopup() override;
  engine::Routine CoinGetCeremony();
  engine::Routine BackLIght();
  void CompleteButtonClick();

  void RemapReferences(const engine::CloneMap& map) override;
};
