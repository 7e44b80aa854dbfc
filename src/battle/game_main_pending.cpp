// The buff buttons' time labels and the bubbles that offer to extend a buff.
#include "battle/game_main.h"

#include "battle/hero_object.h"
#include "data/data_manager.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

using namespace DefineEnum;

namespace battle {

// Buff buttons: their time labels and the bubbles that offer to extend a buff.
bool GameMain::SetBuffButtonTimeLabel(StoreBuffType type, std::string_view text) {
  const int32_t k = ToInt(type);
  if (k < 0 || k >= kBuffButtonCount) return false;
  engine::ui::Label* label = refs.BuffButtonLabel[static_cast<size_t>(k)].get();
  if (!label) return false;
  label->SetText(std::string(text));
  return true;
}

void GameMain::ShowBuffAddPopup(StoreBuffType type, int32_t depth, std::string_view text) {
  const int32_t k = ToInt(type);
  if (k < 0 || k >= kBuffButtonCount) return;
  if (engine::ui::Sprite* bubble = refs.BuffAddPopup[static_cast<size_t>(k)].get()) {
    bubble->SetDepth(depth);
    bubble->gameObject()->SetActive(true);
  }
  if (engine::ui::Label* label = refs.BuffAddPopupLabel[static_cast<size_t>(k)].get()) {
    label->SetDepth(depth + 1);
    label->SetText(std::string(text));
  }
}

void GameMain::HideBuffAddPopup(StoreBuffType type) {
  const int32_t k = ToInt(type);
  if (k < 0 || k >= kBuffButtonCount) return;
  if (engine::ui::Sprite* bubble = refs.BuffAddPopup[static_cast<size_t>(k)].get())
    bubble->gameObject()->SetActive(false);
}

}  // namespace battle
