#pragma once
// The registry between the menus' row lists and the game-state code that changes what
// they show. Tabs and popups register their lists under a ListViewType; the game state
// asks for a kind to be refreshed without knowing which rows are on screen.
//
// The lists belong to the registering tab or popup (the registry shares them and never
// makes or destroys a row). Rows are weak handles, so a list that outlives its scene
// until the next ClearList simply skips the rows that are gone.
#include <map>
#include <memory>
#include <vector>

#include "data/define_enum.h"
#include "data/ports/interface_services.h"
#include "engine/core/handle.h"
#include "framework/lists/cell_base.h"

class DataManager;

namespace engine {
class GameObject;
}

class ListManager : public data::IListRefresher, public std::enable_shared_from_this<ListManager> {
 public:
  using RowList = std::vector<engine::Handle<engine::GameObject>>;
  using AchievementList = std::vector<engine::Handle<AchievementCellBase>>;

  // The registry, made on the first call; it lives for the whole run. It offers itself to
  // the game-state object (whose full reset clears the lists) whenever it takes it.
  static const std::shared_ptr<ListManager>& GetInstance();

  // Registers a list, replacing whatever the kind held in that registry.
  void addList(DefineEnum::ListViewType type, std::shared_ptr<const RowList> list);
  void addList(DefineEnum::ListViewType type, std::shared_ptr<const AchievementList> list);
  // The achievement kinds leave the achievement registry, every other kind the row
  // registry; a kind without a list is ignored.
  void deleteList(DefineEnum::ListViewType type);
  void ClearList() override;

  // Fairy kinds: every row's CellUpdate whatever tab is shown. Hero, skill and equipment
  // kinds: UpdateData with the kind's refresh type only while the kind's tab is shown.
  // Achievement kinds and Rune: nothing.
  void UpgradeAllCell(DefineEnum::ListViewType type) override;
  // AchievementSolo marks the row at position `condition` (one row per condition type, in
  // their order); AchievementRefresh marks every row; other kinds nothing.
  void UpgradeAllCellAchievement(DefineEnum::ListViewType type, int32_t condition);
  // One fairy row's CellUpdate, when the fairy kind is registered and the row exists.
  void UpdateCell(DefineEnum::ListViewType type, int32_t index);

  std::shared_ptr<const RowList> FindList(DefineEnum::ListViewType type) const;
  std::shared_ptr<const AchievementList> FindAchievementList(DefineEnum::ListViewType type) const;

 private:
  ListManager();
  // The game-state object, taken on first need and again when the one held is gone.
  DataManager* GameState();
  DataManager* Take(DataManager* dm);

  std::map<DefineEnum::ListViewType, std::shared_ptr<const RowList>> dictionary;
  std::map<DefineEnum::ListViewType, std::shared_ptr<const AchievementList>> AchieveDictionary;
  engine::Handle<DataManager> DM;
};
