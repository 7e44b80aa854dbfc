#pragma once
// RunePopup: the five runes ("Prefab/Popup/RunePopup"), opened by the character tab's rune
// button: the stock of each kind's stones, which follows the live stock every frame, and one
// row per kind. The rows are registered under ListViewType Rune while the popup is open; the
// registry never refreshes them, they keep themselves current.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/label.h"
#include "framework/popup/popup_base.h"
#include "menus/menu_row_layout.h"

class RunePopup : public OrvPopup::PopupBase {
  QB_COMPONENT(RunePopup)
 public:
  static constexpr float kRowGap = 8.f;
  static constexpr int32_t kRuneCount = 5;
  static constexpr float kShownY = -287.f;
  static constexpr const char* formatString = "x{0}";

  engine::Handle<engine::ui::Label> TitleLabel, TextLabel, AbilityLabel;
  engine::Handle<engine::GameObject> CellPanel;
  std::string CellObject = "Prefab/Cell/RuneCellObject";
  std::shared_ptr<menus::RowList> CellObjectList = std::make_shared<menus::RowList>();
  std::vector<engine::Handle<engine::ui::Label>> RuneValueLabel;
  std::array<int32_t, kRuneCount> RuneValue{};

  void InitializePopup() override;
  void CreateInit() override;
  void UpdatePopup() override { DataUpdate(); }
  void DisablePopup() override;

  // Redraws each stock label whose stock changed since it was last drawn.
  void DataUpdate();
  void CellRePosition();

  void RemapReferences(const engine::CloneMap& map) override;
};
