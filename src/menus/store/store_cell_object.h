#pragma once
// The store tab's rows: StoreCellData is one record of the tab's reusable grid (the row's
// kind and its buff-table row, or for the other kinds a filler carrying the stone price);
// StoreCellObject is a cell of the grid ("Prefab/Cell/StoreCellObject") that draws the
// record it is bound to and sells it.
#include <cstdint>
#include <memory>
#include <string>

#include "data/define_enum.h"
#include "data/tables/table_records.h"
#include "engine/core/handle.h"
#include "engine/ui/label.h"
#include "engine/ui/reuse_grid.h"
#include "engine/ui/sprite.h"

class DataManager;

class StoreCellData : public engine::ui::GridRecord {
 public:
  StoreCellData(DefineEnum::StoreType type, DefineStruct::StoreBuffInfo info) : eType(type), BuffInfo(std::move(info)) {}
  DefineEnum::StoreType eType;
  DefineStruct::StoreBuffInfo BuffInfo;
};

namespace menus {

// The row kinds other than the buffs carry this price in their filler.
inline constexpr int32_t kGoldTreasurePrice = 50;
inline constexpr int32_t kEquipmentMaterialPrice = 100;
inline constexpr int32_t kFillerPrice = 100;
// A buff-table row paid with a video; the stone rows have any other buy type.
inline constexpr int32_t kVideoBuffType = 0;
// The video rows' numbers follow the stone rows': row n grants buff n - 5.
inline constexpr int32_t kVideoBuffOffset = 5;
// Seconds a video row adds outside Korean.
inline constexpr int32_t kVideoBuffSeconds = 60;

// The boss tickets of the ticket pack: twice the entry price of the highest open stage.
int32_t TicketPackCount(const DataManager& dm);
// The buff a buff row grants.
DefineEnum::StoreBuffType BuffOfRow(const DefineStruct::StoreBuffInfo& info);

}  // namespace menus

class StoreCellObject : public engine::ui::GridCell {
  QB_COMPONENT(StoreCellObject)
 public:
  void Awake() override;
  void UpdateData(const std::shared_ptr<engine::ui::GridRecord>& record) override;
  // The gold treasure follows the last played wave.
  void LateUpdate() override;
  void BuyButtonClick();
  // The video of a buff row, finished or not, for the row as it was when it was pressed.
  static void OnAdsShowResultCallBack(const DefineStruct::StoreBuffInfo& pressed, bool finished);

  std::shared_ptr<StoreCellData> m_nCellData;
  engine::Handle<engine::ui::Label> PriceLabel, TextLabel, ProductLabel;
  engine::Handle<engine::ui::Sprite> ProductSprite, BackgroundSprite, ProductBackgroundSprite;
  int32_t LastWaveRefresh = 0;
  int64_t Gold = 0;
  std::string sb;

  void RemapReferences(const engine::CloneMap& map) override;

 private:
  void Draw(const StoreCellData& data);
  void DrawGoldText();
  void SetBackgrounds(const char* background, const char* productBackground);
  void BuyBuff(DataManager& dm, const DefineStruct::StoreBuffInfo& info);
  // The gambles and the gold treasure: the delivering popup first, then the stones.
  void BuyWithPopup(DataManager& dm, DefineEnum::PopupType popup, int32_t price, bool gamble);
  void BuyTickets(DataManager& dm);

  engine::Handle<DataManager> m_dm;  // taken at binding: the gold row reads it every frame
};
