/*
 * Builds the achievement tab's scrolling list and keeps its title, collect-all button and rows up
 * to date. Attach makes the two fixed rows and fills the handles; Start then hooks the data
 * manager's callbacks, writes the captions, builds the chain rows and registers them with the list
 * manager. Attach has to come first, because Start gives up when CellPanel is not set. From then
 * on callbacks and button clicks cause the redraws, and LateUpdate only lifts the collect-all
 * lock. The mission panel shares the class and its handles, and is drawn through
 * SpecialMissionAllRefresh and SpecialMissionRefresh.
 */
#include "menus/achievement/achievement_tab_script.h"

#include <cmath>

#include "data/data_manager.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/instantiate.h"
#include "engine/ui/button.h"
#include "engine/ui/format.h"
#include "menus/achievement/achievement_cell_object.h"
#include "menus/menu_texts.h"

using namespace DefineEnum;

namespace {

// The collect-all button stays locked up to this furthest wave.
constexpr int32_t kCollectAllOpeningWave = 20;

// A missing row or one without a widget counts as height 0, so BuildRows then moves down by the
// gap alone.
float HeightOf(engine::GameObject* row) {
  const auto* w = row ? row->GetComponent<engine::ui::Widget>() : nullptr;
  return w ? static_cast<float>(w->height()) : 0.f;
}

// A missing root, child or component ends as a handle made from null, so a template lacking one
// part still attaches. Users of these handles have to test get() before use.
template <class T>
engine::Handle<T> ChildComponent(engine::GameObject* root, std::string_view path) {
  engine::GameObject* child = root ? root->FindChild(path) : nullptr;
  return engine::MakeHandle(child ? child->GetComponent<T>() : nullptr);
}

engine::Handle<engine::GameObject> Child(engine::GameObject* root, std::string_view path) {
  return engine::MakeHandle(root ? root->FindChild(path) : nullptr);
}

// Earlier bindings are cleared first, so one click runs the method once. The method is passed by
// name and has to match a name registered at the end of the file.
void BindButton(engine::GameObject* button, AchievementTabScript* tab, std::string_view method) {
  if (auto* b = button ? button->GetComponent<engine::ui::Button>() : nullptr) {
    b->onClick.Clear();
    b->onClick.Bind(tab, method);
  }
}

// Made inactive under the scroll panel; the build shows it in its place.
engine::GameObject* MakeSceneRow(const char* path, engine::GameObject* scrollPanel) {
  engine::GameObject* row = engine::templates::Instantiate(path, scrollPanel);
  if (row) row->SetActive(false);
  return row;
}

}  // namespace

// Returns null, with nothing created, when either object is missing. The title and mission rows
// are made here rather than in Start, so their handles are already filled when Start writes texts
// and fonts into them.
AchievementTabScript* AchievementTabScript::Attach(engine::GameObject* root, engine::GameObject* scrollPanel) {
  if (!root || !scrollPanel) return nullptr;
  auto* tab = root->AddComponent<AchievementTabScript>();
  tab->CellPanel = engine::MakeHandle(scrollPanel);

  engine::GameObject* title = MakeSceneRow(menus::kAchievementTitleTemplate, scrollPanel);
  tab->AchievementTitleObject = engine::MakeHandle(title);
  tab->AchievementTitleLabel = ChildComponent<engine::ui::Label>(title, "AchievementTitleLabel");
  tab->AchievementGetButtonLabel = ChildComponent<engine::ui::Label>(title, "GetAllButton/AchievementGetButtonLabel");
  tab->AchievementAutoUpgradeButtonLock = Child(title, "AchievementAutoUpgradeButtonLock");
  // A slash in a path steps into a nested child. The paths, odd spellings included, have to match
  // the object names in the template, or the handle stays empty and that part is not drawn.
  tab->AchievementLockLabel =
      ChildComponent<engine::ui::Label>(title, "AchievementAutoUpgradeButtonLock/AchievementLockLabel");
  tab->AutoAchievementObject = Child(title, "GetAllButton");
  BindButton(tab->AutoAchievementObject.get(), tab, "AchievementAutoGetButtonClick");

  engine::GameObject* mission = MakeSceneRow(menus::kMissionPanelTemplate, scrollPanel);
  tab->MissionCellObject = engine::MakeHandle(mission);
  tab->SpecialTitleLabel = ChildComponent<engine::ui::Label>(mission, "SpecialTitleLabel");
  tab->SpecialMissionLabel = ChildComponent<engine::ui::Label>(mission, "SpecialMissionLabel");
  tab->SpecialRewardTitle1Label = ChildComponent<engine::ui::Label>(mission, "SpecialRewardTitle1Label");
  tab->SpecialRewardTitle2Label = ChildComponent<engine::ui::Label>(mission, "SpecialRewardTitle2Label");
  tab->RewardSpriteRectObject = ChildComponent<engine::ui::Widget>(mission, "RewardSpriteRectObject");
  tab->RewardSprite = ChildComponent<engine::ui::Sprite>(mission, "RewardSpriteRectObject/RewardSprite");
  tab->SpecialRewardLabel = ChildComponent<engine::ui::Label>(mission, "RewardSpriteRectObject/SpecialRewardLabel");
  tab->RewardGauteObject = Child(mission, "RewardGauteObject");
  tab->ForegroundGaugeSprite = Child(mission, "RewardGauteObject/ForegroundGaugeSprite");
  tab->SpecialProgreassLabel = ChildComponent<engine::ui::Label>(mission, "RewardGauteObject/SpecialProgreassLabel");
  tab->GetButton = Child(mission, "GetButton");
  tab->GetButtonLabel = ChildComponent<engine::ui::Label>(mission, "GetButton/GetButtonLabel");
  BindButton(tab->GetButton.get(), tab, "ClickSpecialMissionReward");
  return tab;
}

void AchievementTabScript::Start() {
  // Both lists are created before the early return below, so the pointers are set even when the
  // tab cannot be built.
  CellObjectList = std::make_shared<menus::RowList>();
  AchievementCellList = std::make_shared<ListManager::AchievementList>();
  DataManager* dm = DataManager::instance();
  engine::GameObject* panel = CellPanel.get();
  // BuildRows uses the data manager and the panel without testing them again, so this return is
  // its guard.
  if (!dm || !panel) return;
  // The tab lives as long as the scene; the game state's events are cleared with its reset.
  dm->AchievementTitleCallback.Add([h = engine::MakeHandle(this)] {
    if (AchievementTabScript* tab = h.get()) tab->AchievementTitleRefresh();
  });
  // The callback holds a handle instead of the raw pointer and resolves it at each call, so an
  // event that finds no tab does nothing.
  dm->SpecialMissionCallback.Add([h = engine::MakeHandle(this)] {
    if (AchievementTabScript* tab = h.get()) tab->SpecialMissionRefresh();
  });

  menus::MenuSetText(AchievementGetButtonLabel, menus::MenuText("AchievementGetAllText"));
  // The lock opens when the last played wave is above 20, so the text names wave 20 + 1 = 21.
  menus::MenuSetText(AchievementLockLabel,
                     engine::ui::Format(menus::MenuText("Common_WaveOpen"), kCollectAllOpeningWave + 1));
  for (const auto* label : {&AchievementGetButtonLabel, &AchievementTitleLabel, &AchievementLockLabel})
    menus::MenuFont(*label);

  // The panel's own offset, taken as a positive number, is the height of the first row: a panel at
  // y = -300 starts its rows at y = 300.
  BuildRows(std::fabs(panel->localPosition().y));

  for (const auto* label : {&SpecialTitleLabel, &SpecialProgreassLabel, &SpecialRewardLabel, &SpecialMissionLabel,
                            &SpecialRewardTitle1Label, &SpecialRewardTitle2Label, &GetButtonLabel})
    menus::MenuFont(*label);
  menus::MenuSetText(GetButtonLabel, menus::MenuText("PlayRewardGetText"));
  // The title without a number. SpecialMissionAllRefresh below replaces it with the numbered one
  // while a mission is running; if none is left, this text stays.
  menus::MenuSetText(SpecialTitleLabel, menus::MenuText("SpecialMissionTitle"));
  menus::MenuSetText(SpecialRewardTitle1Label, menus::MenuText("SpecialMissionTitle2"));
  menus::MenuSetText(SpecialRewardTitle2Label, menus::MenuText("SpecialMissionRewardTitle"));
  SpecialMissionAllRefresh();

  const auto& lists = ListManager::GetInstance();
  // Both view types share one list object, so a row added to it is seen under either type.
  lists->addList(ListViewType::AchievementRefresh, AchievementCellList);
  lists->addList(ListViewType::AchievementSolo, AchievementCellList);
  // The callback only reports later changes, so the first title is drawn by hand.
  AchievementTitleRefresh();
}

// Places rows downward from `top`, with `above` as the space already used. With a title row 100
// high, a mission panel 200 high and the gap of 7, the title sits at top, the panel at top - 107
// and the first chain at top - 314.
void AchievementTabScript::BuildRows(float top) {
  const DataManager* dm = DataManager::instance();
  engine::GameObject* panel = CellPanel.get();
  float above = 0;  // heights of the title row and the mission panel, with their gaps
  for (engine::GameObject* row : {AchievementTitleObject.get(), MissionCellObject.get()}) {
    if (!row) continue;
    row->SetActive(true);
    menus::AttachRow(row, panel);
    row->SetLocalPosition({0, top - above, 0});
    CellObjectList->push_back(engine::MakeHandle(row));
    above += HeightOf(row) + menus::kAchievementRowGap;
  }
  const int32_t chains = static_cast<int32_t>(dm->m_vAchievementData.size());
  // The index doubles as the chain's AchievementConditionType, so the order of m_vAchievementData
  // has to follow that enum.
  for (int32_t c = 0; c < chains; ++c) {
    engine::GameObject* row = engine::templates::Instantiate(CellObject);
    if (!row) break;
    // Named after the chain, as the rows share one template.
    row->SetName(row->name() + ": " + std::to_string(c));
    menus::AttachRow(row, panel);
    // Each chain row gets the same position here, since `above` no longer grows; StackRows below
    // spreads them out.
    row->SetLocalPosition({0, top - above, 0});
    auto* cell = row->GetComponent<AchievementCellObject>();
    if (cell) {
      cell->AchieveType = static_cast<AchievementConditionType>(c);
      // Marks the cell so that it draws itself after it is shown; no text is written into it here.
      cell->m_bRefreshFlag = true;
    }
    // Hidden chains are added too, so entry c of this list belongs to chain c.
    AchievementCellList->push_back(engine::MakeHandle<AchievementCellBase>(cell));
    // Counted and collected with the others, but never shown.
    const bool shown = static_cast<AchievementConditionType>(c) != AchievementConditionType::DeathAfterLive;
    row->SetActive(shown);
    // A hidden row stays out of the layout list, as StackRows would otherwise be handed a row that
    // nobody sees.
    if (shown) CellObjectList->push_back(engine::MakeHandle(row));
  }
  // The title row and the mission panel keep their places; the chains stack from the first.
  if (CellObjectList->size() > 2)
    menus::StackRows(menus::RowList(CellObjectList->begin() + 2, CellObjectList->end()), menus::kAchievementRowGap);
  menus::ResetScroll(panel);
}

// Checked each frame until the lock is gone, after which the first test ends the call at once.
// Wave 20 keeps the lock and wave 21 removes it; nothing here puts it back.
void AchievementTabScript::LateUpdate() {
  engine::GameObject* lock = AchievementAutoUpgradeButtonLock.get();
  if (!lock || !lock->activeSelf()) return;
  if (const DataManager* dm = DataManager::instance(); dm && dm->m_nLastPlayWave > kCollectAllOpeningWave)
    lock->SetActive(false);
}

void AchievementTabScript::AchievementAutoGetButtonClick() {
  DataManager* dm = DataManager::instance();
  if (!dm) return;
  dm->GetCompleteAchievement(AutoAchievementObject.get(), true);
  // Runs after the collecting, so the rows are refreshed from the state the claims have left
  // behind.
  ListManager::GetInstance()->UpgradeAllCellAchievement(ListViewType::AchievementRefresh, 0);
}

// The title record holds a text key, not the text itself, and MenuText turns it into the words
// shown.
void AchievementTabScript::AchievementTitleRefresh() {
  const DataManager* dm = DataManager::instance();
  if (!dm) return;
  std::string key = dm->GetAchievementTitle().strText;
  // Past the last title the lookup finds none: the last one stays.
  if (key.empty() && !dm->vAchievementTitleInfo.empty()) key = dm->vAchievementTitleInfo.back().strText;
  menus::MenuSetText(AchievementTitleLabel, menus::MenuText(key));
}

QB_REGISTER_COMPONENT(AchievementTabScript) {
  r.Field("CellPanel", &AchievementTabScript::CellPanel);
  r.Field("CellObject", &AchievementTabScript::CellObject);
  // These two names are the ones Attach passes to BindButton; renaming one means changing both
  // places.
  r.Method("AchievementAutoGetButtonClick", &AchievementTabScript::AchievementAutoGetButtonClick);
  r.Method("ClickSpecialMissionReward", &AchievementTabScript::ClickSpecialMissionReward);
}
