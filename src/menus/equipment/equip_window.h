#pragma once
// EquipWindow: the worn-equipment window of the equipment tab: the four slots' frames, item
// pictures, titles and abilities, with a glow on the best items (from item 170), hidden while
// a popup is open or while the list is scrolled past the window. UpdateData(0) redraws it.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/widget.h"
#include "framework/lists/cell_base.h"

class EquipWindow : public CellBase {
  QB_COMPONENT(EquipWindow)
 public:
  static constexpr float kPictureShare = 0.6f;
  // The shield's and the helmet's frames turn best one item earlier.
  static constexpr int32_t kBestFrameEarlyFrom = 169;

  // The window's set-up, once it is shown in the tab (the stat cell exists by then).
  void Start() override;
  // The glows' visibility.
  void Update() override;
  void UpdateData(int32_t refreshType) override;

  void EquipLabelRefresh(int32_t slot);
  void EquipNextSpriteSetting(int32_t slot);

  std::vector<engine::Handle<engine::ui::Label>> EquipLabel;
  std::vector<engine::Handle<engine::ui::Sprite>> EquipSprite;
  std::vector<engine::Handle<engine::ui::Sprite>> EquipWindowSprite;
  engine::Handle<engine::ui::Widget> RectBasic;
  std::vector<engine::Handle<engine::ui::Label>> EquipTitleLabel;
  engine::Handle<engine::ui::Label> TitleTextLabel;
  std::vector<engine::Handle<engine::GameObject>> EquipEffect;
  engine::Handle<engine::GameObject> PanelTrans;
  engine::Handle<engine::ui::Widget> WindowSize;
  std::array<bool, 4> EffectFlag{};
  int32_t height = 0;
  float defaultY = 0;

 private:
  bool m_started = false;
};
