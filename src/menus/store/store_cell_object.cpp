/*
 * Draws one store offer and carries out its purchase. UpdateData keeps the grid's record and hands
 * it to Draw, which takes the fixed pictures from a table by row kind and then fills in price and
 * text for that kind. BuyButtonClick branches on the same kind: a stone price is checked before
 * anything is delivered, while a video row pays out later, in the ad callback. Cells are reused
 * for other rows, so a reward that arrives after the click must not be read back from the cell.
 * The gold row alone also redraws between bindings, when the last played wave changes.
 */
#include "menus/store/store_cell_object.h"

#include <string>

#include "data/common_header.h"
#include "data/data_manager.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/remap.h"
#include "engine/ui/format.h"
#include "framework/popup/popup_base.h"
#include "framework/util/existing_data_manager.h"
#include "menus/menu_popups.h"
#include "menus/menu_texts.h"

using namespace DefineEnum;

namespace {

constexpr int32_t kBuffLooks = 5;
// Indexed by the buff row's number modulo 5, so a video row looks like the stone row that grants
// the same buff: rows 2 and 7 both show ui_store_5.
const char* const kBuffPictures[kBuffLooks] = {"ui_store_3", "ui_store_4", "ui_store_5", "ui_store_6", "ui_store_7"};
// The buff descriptions name how many minutes a video gives: 3 in Korean, else 1.
constexpr int32_t kKoreanVideoMinutes = 3, kVideoMinutes = 1;

struct RowLook {
  StoreType type;
  const char* title;
  const char* picture;
  const char* background;
  const char* productBackground;
};

// A null title or picture leaves that widget to the kind's own branch in Draw, as the buff row
// does with both. A kind without an entry here is not drawn at all.
const RowLook kLooks[] = {
    {StoreType::Buff, nullptr, nullptr, "ui_hud_9", "ui_store_2"},
    {StoreType::Equipment, "StoreCell_BuyEquipMaterialText", "ui_store_13", "ui_store_12", "ui_store_9"},
    {StoreType::Gold, "StoreCell_GoldTreasureOpenText", "ui_store_10", "ui_hud_9", "ui_store_2"},
    {StoreType::Rune, "Store_RuneTitle", "ui_store_14", "ui_store_12", "ui_store_9"},
    {StoreType::Ticket, "Store_TicketTitle", "ui_store_15", "ui_store_12", "ui_store_9"},
};

const RowLook* LookOf(StoreType type) {
  for (const RowLook& l : kLooks)
    if (l.type == type) return &l;
  return nullptr;
}

std::string StonePrice(int32_t price) { return std::to_string(price) + menus::MenuText("Common_MagicStone"); }

bool Korean(const DataManager& dm) { return dm.m_eCountryCode == OrvCountryCode::KR; }

void ShortOfStones() { menus::OpenMenuTextPopup(menus::MenuText("MagicStoneLack")); }

}  // namespace

namespace menus {

int32_t TicketPackCount(const DataManager& dm) { return dm.GetTicketCap(); }

// Video row 7 and stone row 2 both give buff 2. The cast checks no range, so the row number must
// land on a StoreBuffType after the shift.
StoreBuffType BuffOfRow(const DefineStruct::StoreBuffInfo& info) {
  return static_cast<StoreBuffType>(info.nType == kVideoBuffType ? info.nIndex - kVideoBuffOffset : info.nIndex);
}

}  // namespace menus

void StoreCellObject::Awake() {
  sb.clear();
  for (const auto* label : {&PriceLabel, &TextLabel, &ProductLabel}) menus::MenuFont(*label);
}

void StoreCellObject::UpdateData(const std::shared_ptr<engine::ui::GridRecord>& record) {
  auto data = std::dynamic_pointer_cast<StoreCellData>(record);
  // A null record, or one of another type, leaves the cell on its earlier row for both drawing and
  // buying.
  if (!data) return;
  m_nCellData = std::move(data);
  if (!m_dm) m_dm = engine::MakeHandle(framework::ExistingDataManager());
  Draw(*m_nCellData);
}

void StoreCellObject::SetBackgrounds(const char* background, const char* productBackground) {
  // The current name is compared first, so binding a row with the same look does not set the
  // sprite again.
  if (engine::ui::Sprite* s = BackgroundSprite.get(); s && s->spriteName() != background) s->SetSpriteName(background);
  if (engine::ui::Sprite* s = ProductBackgroundSprite.get(); s && s->spriteName() != productBackground)
    s->SetSpriteName(productBackground);
}

void StoreCellObject::Draw(const StoreCellData& data) {
  const DataManager* dm = m_dm.get();
  const RowLook* look = LookOf(data.eType);
  if (!dm || !look) return;
  const DefineStruct::StoreBuffInfo& info = data.BuffInfo;
  if (look->title) menus::MenuSetText(ProductLabel, menus::MenuText(look->title));
  if (look->picture)
    if (engine::ui::Sprite* s = ProductSprite.get()) s->SetSpriteName(look->picture);
  SetBackgrounds(look->background, look->productBackground);

  switch (data.eType) {
    case StoreType::Buff: {
      menus::MenuSetText(ProductLabel, menus::MenuText(info.strBuffName));
      sb.clear();
      sb += "[683024]";
      sb += engine::ui::Format(menus::MenuText(info.strBuffText), Korean(*dm) ? kKoreanVideoMinutes : kVideoMinutes);
      sb += "[-]";
      menus::MenuSetText(TextLabel, sb);
      // The remainder keeps the sign of the row number, so a negative number would index before
      // the table; such a row keeps the picture the cell already had.
      if (const int32_t look5 = info.nIndex % kBuffLooks; look5 >= 0)
        if (engine::ui::Sprite* s = ProductSprite.get()) s->SetSpriteName(kBuffPictures[look5]);
      // A video row shows a caption in place of a price, since no stones are taken for it.
      menus::MenuSetText(PriceLabel, info.nType != menus::kVideoBuffType ? StonePrice(info.nPrice)
                                                                         : menus::MenuText("TreasurePopup_ButtonText2"));
      break;
    }
    case StoreType::Equipment:
      menus::MenuSetText(PriceLabel, StonePrice(info.nPrice));
      menus::MenuSetText(TextLabel, menus::MenuText("StoreCellEquipmentmaterial"));
      break;
    case StoreType::Gold:
      menus::MenuSetText(PriceLabel, StonePrice(info.nPrice));
      DrawGoldText();
      break;
    case StoreType::Rune:
      // Rune and ticket prices come from CommonHeader here and again when buying, not from the
      // filler's nPrice. Both places must use the same constant, or the price shown differs from
      // the price charged.
      menus::MenuSetText(PriceLabel, StonePrice(CommonHeader::RuneMagicStone));
      menus::MenuSetText(TextLabel, menus::MenuText("Store_RuneComment"));
      break;
    case StoreType::Ticket:
      menus::MenuSetText(PriceLabel, StonePrice(CommonHeader::TicketMagicStone));
      menus::MenuSetText(TextLabel,
                         engine::ui::Format(menus::MenuText("Store_TicketComment"), menus::TicketPackCount(*dm)));
      break;
    default: break;
  }
}

void StoreCellObject::DrawGoldText() {
  const DataManager* dm = m_dm.get();
  if (!dm) return;
  // The amount is computed once per wave and kept in Gold, so rebinding at the same wave only
  // rewrites the text.
  if (dm->m_nLastPlayWave != LastWaveRefresh) {
    LastWaveRefresh = dm->m_nLastPlayWave;
    // In 64 bits: the 32-bit product wraps past a wave gold of 10,737,418.
    Gold = dm->GetStoreBuyGold();
  }
  menus::MenuSetText(TextLabel, engine::ui::Format(menus::MenuText("StoreCell_GoldTreasureComment"), Gold));
}

void StoreCellObject::LateUpdate() {
  // This runs every frame, so other kinds leave at once and the gold row stops at one comparison.
  // DrawGoldText stores the new wave, which ends the redraws until the next change.
  if (!m_nCellData || m_nCellData->eType != StoreType::Gold) return;
  if (const DataManager* dm = m_dm.get(); dm && dm->m_nLastPlayWave != LastWaveRefresh) DrawGoldText();
}

void StoreCellObject::BuyButtonClick() {
  DataManager* dm = framework::ExistingDataManager();
  if (!dm || !m_nCellData) return;
  const DefineStruct::StoreBuffInfo& info = m_nCellData->BuffInfo;
  switch (m_nCellData->eType) {
    case StoreType::Buff: BuyBuff(*dm, info); break;
    case StoreType::Equipment: BuyWithPopup(*dm, PopupType::EquipmentMaterialPopup, info.nPrice, true); break;
    case StoreType::Gold: BuyWithPopup(*dm, PopupType::GoldBuyPopup, info.nPrice, false); break;
    case StoreType::Rune: BuyWithPopup(*dm, PopupType::RuneBuyPopup, CommonHeader::RuneMagicStone, true); break;
    case StoreType::Ticket: BuyTickets(*dm); break;
    default: break;
  }
}

void StoreCellObject::BuyBuff(DataManager& dm, const DefineStruct::StoreBuffInfo& info) {
  if (info.nType == menus::kVideoBuffType) {
    // The grid may bind this cell to another row before the video ends: the reward is the
    // row pressed, kept by value.
    if (auto ads = dm.PlatformPorts.ads.lock())
      ads->ShowAd([pressed = info](bool finished) { OnAdsShowResultCallBack(pressed, finished); });
    return;
  }
  // Holding exactly the price is enough. A shortage here opens the go-to-store prompt, where the
  // other stone offers show a text popup.
  if (dm.m_nMagicStone < info.nPrice) {
    menus::OpenMenuPopup(PopupType::GotoStorePopup);
    return;
  }
  dm.UseMagicStone(info.nPrice);
  dm.UseBuffItem(menus::BuffOfRow(info), info.nTime, false);
}

void StoreCellObject::BuyWithPopup(DataManager& dm, PopupType popup, int32_t price, bool gamble) {
  if (dm.m_nMagicStone < price) {
    ShortOfStones();
    return;
  }
  // A busy popup manager refuses the popup that delivers the goods: the stones are taken
  // only once it stands.
  engine::GameObject* delivering = menus::OpenMenuPopup(popup);
  if (!delivering) return;
  dm.UseMagicStone(price);
  if (gamble) {
    // The draw starts on the popup that was just opened, and only after the payment.
    if (auto* window = delivering->GetComponent<OrvPopup::PopupBase>()) window->GambleMaterial();
  } else {
    // The gold popup credited and saved its pack as it opened, before this payment.
    dm.SaveDataFile();
  }
}

void StoreCellObject::BuyTickets(DataManager& dm) {
  if (dm.m_nMagicStone < CommonHeader::TicketMagicStone) {
    ShortOfStones();
    return;
  }
  dm.UseMagicStone(CommonHeader::TicketMagicStone);
  // The count is read once, so the popup names the same number that is added. The popup only
  // reports the purchase: its result is not checked, and the tickets are added either way.
  const int32_t n = menus::TicketPackCount(dm);
  menus::OpenMenuTextPopup(engine::ui::Format(menus::MenuText("BuyTicketText"), n));
  dm.AddTicket(n, true);
}

// Static and given the row as an argument, so it needs no live cell when the video ends. An
// unfinished video grants no buff and does not count for the achievement.
void StoreCellObject::OnAdsShowResultCallBack(const DefineStruct::StoreBuffInfo& pressed, bool finished) {
  DataManager* dm = framework::ExistingDataManager();
  if (!finished || !dm) return;
  dm->UpAddAchievementCount(AchievementConditionType::WatchAD);
  const StoreBuffType t = menus::BuffOfRow(pressed);
  // With the Korean country code the row's own nTime is granted and no ad limit is set. Otherwise
  // the limit is set for the buff and a fixed 60 seconds replace nTime.
  if (Korean(*dm)) {
    dm->UseBuffItem(t, pressed.nTime, true);
    return;
  }
  dm->setAdLimitTime(ToInt(t));
  dm->UseBuffItem(t, menus::kVideoBuffSeconds, false);
}

void StoreCellObject::RemapReferences(const engine::CloneMap& map) {
  using engine::templates::Remap;
  // m_dm is not in these lists because it refers to the game state, not to one of the cell's
  // widgets.
  for (auto* l : {&PriceLabel, &TextLabel, &ProductLabel}) Remap(*l, map);
  for (auto* s : {&ProductSprite, &BackgroundSprite, &ProductBackgroundSprite}) Remap(*s, map);
}

QB_REGISTER_COMPONENT(StoreCellObject) {
  r.Field("PriceLabel", &StoreCellObject::PriceLabel);
  r.Field("TextLabel", &StoreCellObject::TextLabel);
  r.Field("ProductLabel", &StoreCellObject::ProductLabel);
  r.Field("ProductSprite", &StoreCellObject::ProductSprite);
  r.Field("BackgroundSprite", &StoreCellObject::BackgroundSprite);
  r.Field("ProductBackgroundSprite", &StoreCellObject::ProductBackgroundSprite);
  r.Method("BuyButtonClick", &StoreCellObject::BuyButtonClick);
}
