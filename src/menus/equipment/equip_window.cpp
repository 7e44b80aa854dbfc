/*
 * Fills the four worn-item slots from DataManager and decides on each Update whether their glows
 * may be seen. Start measures the layout into defaultY, draws the slots once and sets the titles;
 * later redraws come through UpdateData, which does nothing until Start has run. EquipLabelRefresh
 * records in EffectFlag whether a slot has earned its glow, and Update combines that flag with the
 * popup count and the panel's position, so the flag survives while the glow is hidden.
 */
#include "menus/equipment/equip_window.h"

#include "data/data_manager.h"
#include "engine/templates/component_registry.h"
#include "framework/util/existing_data_manager.h"
#include "menus/equipment/equip_look.h"
#include "menus/menu_feedback.h"
#include "menus/menu_texts.h"

using namespace DefineEnum;

namespace {

constexpr const char* kStatCellName = "EquipCharacter(Clone)";
constexpr float kDefaultYShare = 0.65f;

// Null for an index outside the list as well as for an empty handle, so a layout with fewer parts
// than slots just leaves those parts out.
template <class T>
T* At(const std::vector<engine::Handle<T>>& list, int32_t i) {
  return i >= 0 && static_cast<size_t>(i) < list.size() ? list[static_cast<size_t>(i)].get() : nullptr;
}

int32_t HeightOf(const engine::GameObject* g) {
  const auto* w = g ? g->GetComponent<engine::ui::Widget>() : nullptr;
  return w ? w->height() : 0;
}

}  // namespace

void EquipWindow::Start() {
  engine::GameObject* panel = PanelTrans.get();
  engine::GameObject* stat = panel ? panel->FindChild(kStatCellName) : nullptr;
  if (!stat && gameObject()->parent()) stat = gameObject()->parent()->FindChild(kStatCellName);
  height = HeightOf(stat);
  const int32_t window = WindowSize ? WindowSize->height() : 0;
  const int32_t frame = RectBasic ? RectBasic->height() : 0;
  // The panel position above which Update hides the glows. With the panel at y 0, a stat cell 200
  // high, a window of 1000 and a frame of 800 it is 0 + 200 + 200 x 0.65 = 330. A part that is not
  // found counts as 0.
  defaultY = (panel ? panel->localPosition().y : 0.f) + static_cast<float>(height) +
             static_cast<float>(window - frame) * kDefaultYShare;
  m_started = true;
  for (int32_t slot = 0; slot < menus::kEquipSlotCount; ++slot) EquipLabelRefresh(slot);
  for (int32_t slot = 0; slot < menus::kEquipSlotCount; ++slot) {
    if (const menus::EquipSlotLook* look = menus::LookOfSlot(static_cast<EquipmentType>(slot)))
      if (engine::ui::Label* title = At(EquipTitleLabel, slot)) title->SetText(menus::MenuText(look->slotNameKey));
  }
  menus::MenuSetText(TitleTextLabel, menus::MenuText("EquipmentTitleText"));
  for (const auto* list : {&EquipLabel, &EquipTitleLabel})
    for (const auto& label : *list) menus::MenuFont(label);
  menus::MenuFont(TitleTextLabel);
}

void EquipWindow::Update() {
  const engine::GameObject* panel = PanelTrans.get();
  const bool hidden = menus::OpenPopupCount() != 0 || (panel && panel->localPosition().y > defaultY);
  for (int32_t slot = 0; slot < menus::kEquipSlotCount; ++slot) {
    engine::GameObject* glow = At(EquipEffect, slot);
    const bool shown = !hidden && EffectFlag[static_cast<size_t>(slot)];
    // Compared first, so SetActive runs on a change and not on every frame.
    if (glow && glow->activeSelf() != shown) glow->SetActive(shown);
  }
}

void EquipWindow::UpdateData(int32_t refreshType) {
  if (refreshType != 0 || !m_started) return;
  for (int32_t slot = 0; slot < menus::kEquipSlotCount; ++slot) EquipLabelRefresh(slot);
}

void EquipWindow::EquipLabelRefresh(int32_t slot) {
  const DataManager* dm = framework::ExistingDataManager();
  if (!dm || slot < 0 || slot >= menus::kEquipSlotCount) return;
  const auto type = static_cast<EquipmentType>(slot);
  const DefineStruct::EquipmentData held = dm->GetEquipToIndex(type);
  engine::ui::Sprite* frame = At(EquipWindowSprite, slot);
  engine::GameObject* glow = At(EquipEffect, slot);
  const bool best = held.nTypeIndex >= menus::kBestItemFrom;
  if (best && frame) frame->SetSpriteName(menus::kBestFrameSprite);
  // EffectFlag has room for four slots, so kEquipSlotCount must not grow past that alone.
  EffectFlag[static_cast<size_t>(slot)] = best;
  if (glow) glow->SetActive(best);
  engine::ui::Sprite* picture = At(EquipSprite, slot);
  if (picture && picture->spriteName() != held.nImageIndex) menus::ShowItemPicture(picture, held.nImageIndex);
  // A shield with index 169 gets the best frame here but no glow, because best was false above; a
  // weapon with 169 gets neither.
  if ((type == EquipmentType::Shield || type == EquipmentType::Helmet) && held.nTypeIndex >= kBestFrameEarlyFrom &&
      frame)
    frame->SetSpriteName(menus::kBestFrameSprite);
  // Sized once the sprite is chosen; TurnOrShrink then works on the fitted picture.
  EquipNextSpriteSetting(slot);
  menus::TurnOrShrink(picture, type);
  if (engine::ui::Label* label = At(EquipLabel, slot)) label->SetText(menus::WindowAbilityText(type, held.nAbilityValue));
}

// The target width is a share of RectBasic: a frame 200 wide gives 200 x 0.6 = 120. Without the
// frame the picture keeps its size.
void EquipWindow::EquipNextSpriteSetting(int32_t slot) {
  if (const engine::ui::Widget* frame = RectBasic.get())
    menus::FitPicture(At(EquipSprite, slot), static_cast<float>(frame->width()) * kPictureShare, 0.f);
}

QB_REGISTER_COMPONENT(EquipWindow) {
  r.Field("EquipLabel", &EquipWindow::EquipLabel);
  r.Field("EquipSprite", &EquipWindow::EquipSprite);
  r.Field("EquipWindowSprite", &EquipWindow::EquipWindowSprite);
  r.Field("RectBasic", &EquipWindow::RectBasic);
  r.Field("EquipTitleLabel", &EquipWindow::EquipTitleLabel);
  r.Field("TitleTextLabel", &EquipWindow::TitleTextLabel);
  r.Field("EquipEffect", &EquipWindow::EquipEffect);
  r.Field("PanelTrans", &EquipWindow::PanelTrans);
  r.Field("WindowSize", &EquipWindow::WindowSize);
}
