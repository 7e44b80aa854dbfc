#pragma once
// BuffAdPopup: one timed store buff for a rewarded video ("Prefab/Popup/BuffAdPopup"). The
// buff is DataManager::m_eNowBuffType, read at the opening and at the grant. A completed view
// stamps the buff's video slot, counts the video, grants the time and closes; closing first
// grants nothing, and a view that ends after the popup closed is dropped with it. The game
// is not paused.
#include "engine/core/handle.h"
#include "engine/ui/label.h"
#include "framework/popup/popup_base.h"

class BuffAdPopup : public OrvPopup::PopupBase {
  QB_COMPONENT(BuffAdPopup)
 public:
  engine::Handle<engine::ui::Label> TextLabel;
  engine::Handle<engine::ui::Label> CloseLabel;
  engine::Handle<engine::ui::Label> ShowADLabel;

  void InitializePopup() override;
  void ViewAd();
  void OnAdsShowBuffResultCallback(bool finished);

  void RemapReferences(const engine::CloneMap& map) override;
};
