#include "menus/menu_tabs.h"

#include <string>
#include <utility>
#include <vector>

#include "battle/scene/hud_refs.h"
#include "battle/scene/scene_builder.h"
#include "data/data_manager.h"
#include "engine/core/object.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/panel.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "menus/achievement/achievement_tab_script.h"
#include "menus/character_tab_script.h"
#include "menus/skill_tab_script.h"
#include "menus/story/story_tab_script.h"

using DefineEnum::ActiveTabType;

namespace menus {

namespace {

using engine::GameObject;

constexpr int kBackgroundDepth = 3;
constexpr int kRowsDepth = 4;

// Shows each tab's content while its tab is the active one.
class MenuTabPanels : public engine::Component {
  QB_COMPONENT(MenuTabPanels)
 public:
  // The first frame's Start steps build the lists while every content is shown, so that
  // each list's scroll view measures its rows; the frames after show the active tab's only.
  void Start() override { m_dm = engine::MakeHandle(DataManager::instance()); }
  void Update() override { ShowActive(); }

  std::vector<std::pair<ActiveTabType, engine::Handle<GameObject>>> contents;

 private:
  void ShowActive() {
    const DataManager* dm = m_dm.get();
    if (!dm) return;
    for (const auto& [tab, content] : contents)
      if (GameObject* c = content.get()) c->SetActive(dm->m_eActiveTabType == tab);
  }
  engine::Handle<DataManager> m_dm;
};

// The tab's panel: its content (a backdrop that takes the touches and the clipping scroll
// panel of its rows, whose top is the content's top) under a node that stays active.
struct TabPanel {
  GameObject* root = nullptr;
  GameObject* content = nullptr;
  GameObject* scrollPanel = nullptr;
};

TabPanel MakeTabPanel(GameObject* parent, const char* name) {
  TabPanel t;
  t.root = battle::scene::Node(parent, name, {0, battle::kTabContentTop, 0});
  t.content = battle::scene::Node(t.root, "Content");
  const float half = kTabContentHeight * 0.5f;
  GameObject* back = battle::scene::Node(t.content, "Background", {0, -half, 0});
  battle::scene::AddPanel(back, kBackgroundDepth);
  engine::ui::Sprite* backdrop =
      battle::scene::AddSprite(back, "Backdrop", {0, 0, 0}, 720, static_cast<int>(kTabContentHeight), "menu_panel", 0);
  backdrop->gameObject()->AddComponent<engine::ui::BoxCollider>();
  t.scrollPanel = battle::scene::Node(t.content, "CellPanel", {0, -half, 0});
  engine::ui::Panel* panel = battle::scene::AddPanel(t.scrollPanel, kRowsDepth);
  panel->SetClipping(engine::ui::Clipping::SoftClip);
  panel->SetClipRegion({0, 0, 720, kTabContentHeight});
  t.scrollPanel->AddComponent<engine::ui::ScrollView>();
  return t;
}

}  // namespace

void MenuTabs::BuildTabPanels(GameObject* tabs) {
  if (!tabs) return;
  GameObject* panels = battle::scene::Node(tabs, "TabPanels");
  auto* switcher = panels->AddComponent<MenuTabPanels>();

  const TabPanel character = MakeTabPanel(panels, "CharacterPanel");
  auto* characterTab = character.root->AddComponent<CharacterTabScript>();
  characterTab->CellPanel = engine::MakeHandle(character.scrollPanel);
  // The sample row placed at design time, destroyed once the list stands.
  characterTab->CellObject2 = engine::MakeHandle(battle::scene::Node(character.scrollPanel, "CellObject2"));
  switcher->contents.emplace_back(ActiveTabType::Character, engine::MakeHandle(character.content));

  const TabPanel skill = MakeTabPanel(panels, "SkillPanel");
  auto* skillTab = skill.root->AddComponent<SkillTabScript>();
  skillTab->ScrollPanel = engine::MakeHandle(skill.scrollPanel);
  switcher->contents.emplace_back(ActiveTabType::Skill, engine::MakeHandle(skill.content));

  const TabPanel achievement = MakeTabPanel(panels, "AchievementPanel");
  AchievementTabScript::Attach(achievement.root, achievement.scrollPanel);
  switcher->contents.emplace_back(ActiveTabType::Achievement, engine::MakeHandle(achievement.content));

  const TabPanel story = MakeTabPanel(panels, "StoryPanel");
  m_storyTab = engine::MakeHandle(StoryTabScript::Attach(story.root, story.scrollPanel));
  switcher->contents.emplace_back(ActiveTabType::Story, engine::MakeHandle(story.content));
}

void MenuTabs::StoryTabAddList() {
  if (StoryTabScript* tab = m_storyTab.get()) tab->AddList();
}

std::shared_ptr<battle::IMenus> MakeMenuTabs() { return std::make_shared<MenuTabs>(); }

}  // namespace menus
