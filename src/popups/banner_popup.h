#pragma once
// BannerPopup: the cross-promotion window ("Prefab/Popup/BannerPopup"): a large banner of one
// promoted game, a strip of five buttons to switch games, the banner itself opening the
// shown game's store page, and a close button. The game is paused while it is open; both
// ways of closing (close button, back key) resume it. It sends no click report.
//
// The battle opens it by its kind alone, so the window picks its first banner itself as it is
// made (Setting).
#include <cstdint>
#include <string>
#include <vector>

#include "data/define_enum.h"
#include "engine/core/handle.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "framework/popup/popup_base.h"

class BannerPopup : public OrvPopup::PopupBase {
  QB_COMPONENT(BannerPopup)
 public:
  // The promoted-game slots: 0 is this game, 1..5 the others (3 is chosen by no control).
  enum class BannerType : int32_t { Slot0 = 0, Slot1 = 1, Slot2 = 2, Slot3 = 3, Slot4 = 4, Slot5 = 5, Max = 6 };
  static constexpr const char* kOwnStorePage = "market://details?id=com.marrowby.quillbarrow";
  static constexpr const char* kStorePagePrefix = "market://details?id=";

  engine::Handle<engine::ui::Sprite> Image;
  bool closeFlag = false;
  std::vector<engine::Handle<engine::GameObject>> GameADs;  // banner objects; see GameChange
  std::vector<engine::Handle<engine::GameObject>> Slot4Language, Slot5Language, Slot1Language;
  engine::Handle<engine::ui::Panel> BottomScrollView;
  BannerType bannerType = BannerType::Slot0;

  void InitializePopup() override;
  void EnablePopup() override;
  void CreateInit() override;
  void LateUpdatePopup() override;

  // One of the games 5, 4 and 2 at random.
  void Setting();
  // Shows the slot's banner and its variant for the player's language; slot 0 shows none.
  void GameChange(BannerType slot);
  void ClickGameChange1();
  void ClickGameChange2();
  void ClickGameChange3();
  void ClickGameChange4();
  void ClickGameChange5();
  void ClickBannerButton();
  void DeleteMethod();
  void ExitButton();

  // The store page of a slot; "" outside 0..5 or when its package setting is unusable.
  static std::string StoreAddress(BannerType slot);

  void RemapReferences(const engine::CloneMap& map) override;

 private:
  // The strip's panel over the popup's own panel: its queue + 10, depth + 20, order + 1.
  void PlaceStrip();
};
