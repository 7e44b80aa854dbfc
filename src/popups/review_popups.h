#pragma once
// The review prompts. KindReviewPopup ("Prefab/Popup/KindReviewPopup", opened by the battle
// controller as the ReviewPopup type) asks whether the player enjoys the game and then
// whether they would rate it, and sends a yes-yes to the game's store page.
//
// ReviewPopup and its notice EmailSendPopup are the older prompt, which paid for a store
// visit; no flow of the game opens them (the ReviewPopup type loads KindReviewPopup's
// template), and they stay that way.
#include "engine/core/handle.h"
#include "engine/ui/label.h"
#include "framework/popup/popup_base.h"
#include "popups/store_page.h"

class KindReviewPopup : public OrvPopup::PopupBase {
  QB_COMPONENT(KindReviewPopup)
 public:
  engine::Handle<engine::ui::Label> TextLabel;
  engine::Handle<engine::ui::Label> OkLabel;
  engine::Handle<engine::ui::Label> CancelLabel;
  bool bEnjoyfulFlag = false;  // the first question was answered yes

  void InitializePopup() override;
  void ClickYesButton();
  void ClickNoButton();

  void RemapReferences(const engine::CloneMap& map) override;
};

class ReviewPopup : public OrvPopup::PopupBase {
  QB_COMPONENT(ReviewPopup)
 public:
  static constexpr int64_t kRewardGold = 10'000;

  engine::Handle<engine::ui::Label> TextLabel, NextLabel, NoFunLabel, MarrowFunLabel;
  bool isBackgroundFlag = false;  // the player left for the store page from here

  void InitializePopup() override;
  void NextButtonClick();
  void NoFunButtonClick();
  void MarrowFunButtonClick();
  void OnApplicationPause(bool paused) override;

  void RemapReferences(const engine::CloneMap& map) override;
};

class EmailSendPopup : public OrvPopup::PopupBase {
  QB_COMPONENT(EmailSendPopup)
 public:
  void InitializePopup() override;
  void SendMailClick();
};
