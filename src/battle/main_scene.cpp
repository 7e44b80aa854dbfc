// The objects of the battle scene, built in code. Interface positions are in design space
// (720 x 1280, origin bottom left); the battle world lies under "World", whose units are
// world units (640 design units each).
#include "battle/main_scene.h"

#include <array>
#include <memory>
#include <string>
#include <tuple>
#include <utility>

#include "battle/background_manager.h"
#include "battle/game_main.h"
#include "battle/main_scene_refs.h"
#include "battle/scene/boss_scene.h"
#include "battle/scene/hud_scene.h"
#include "battle/scene/scene_builder.h"
#include "battle/skills/skill_button.h"
#include "battle/touch/held_buttons.h"
#include "data/data_manager.h"
#include "data/ports/developer_tools.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/layers.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "engine/ui/tween.h"
#include "engine/ui/ui_root.h"
#include "framework/popup/popup_scene_objects.h"
#include "framework/util/util.h"

using namespace DefineEnum;

namespace battle {

namespace {

// Design y 1030 for the chest's flight.
constexpr float kTreasureLayerY = 1030.f - 640.f - 512.f;

using engine::GameObject;
using engine::Vec3;
using engine::ui::Button;
using engine::ui::Label;
using engine::ui::Sprite;
using scene::AddButton;
using scene::AddLabel;
using scene::AddPanel;
using scene::AddSprite;
using scene::kAtlas;
using scene::Node;
using scene::Ui;

void BuildWorld(GameObject* root, MainSceneRefs& refs) {
  GameObject* camera = Node(root, "BattleCamera");
  AddPanel(camera, 0);
  refs.BattleCamera = engine::MakeHandle(camera);
  GameObject* world = Node(camera, "World");
  // The interface root scales by 1 / 640: undo it, so that the battle world is in world units.
  world->SetLocalScale({640, 640, 1});
  // The background first: it draws behind everything else of the battle world.
  scene::BuildBackgroundTiles(world, refs);
  refs.CharacterParent = engine::MakeHandle(Node(world, "CharacterParent"));
  refs.MainCoinParent = engine::MakeHandle(Node(world, "MainCoinParent"));
  // The effects' particle parent shares the characters' frame: effects are placed at the
  // local positions of the hero and the monsters.
  Node(world, "ParticleParent");

  // Lane grounds: a static box whose top is the lane's walking height.
  GameObject* grounds = Node(world, "Grounds");
  for (int lane = 1; lane <= kLaneCount; ++lane) {
    const std::string name = "Ground" + std::to_string(lane);
    GameObject* g = Node(grounds, name.c_str());
    Util::instance()->setPosition(g, {360.f, 820.f + 22.f * static_cast<float>(lane) - 8.f, 0.f});
    auto* box = g->AddComponent<engine::BoxCollider2D>();
    box->SetSize({1.5f, 0.025f});
    refs.Grounds[static_cast<size_t>(lane - 1)] = engine::MakeHandle(g);
  }

  // The fairies' skeletons; the fairy in use replaces the first pet once the save is read.
  GameObject* fairies = Node(world, "Fairies");
  for (const auto& [name, ref, skeleton] :
       {std::tuple{"AttackerFairy", &refs.AttackerFairy, "Skeleton/Fairy/AttackerPet1"},
        std::tuple{"HealerFairy", &refs.HealerFairy, "Skeleton/Fairy/HealerPet1"}}) {
    GameObject* fairy = Node(fairies, name);
    GameObject* body = Node(fairy, "Body");
    auto* pet = body->AddComponent<engine::SkeletonAnimation>(skeleton);
    pet->loop = true;
    pet->SetAnimationName("running");
    *ref = engine::MakeHandle(fairy);
  }
  refs.AttackerBackgroundEffect = engine::MakeHandle(Node(refs.AttackerFairy.get(), "BackgroundEffect"));
  refs.HealerBackgroundEffect = engine::MakeHandle(Node(refs.HealerFairy.get(), "BackgroundEffect"));
}

void BuildCounters(GameObject* hud, MainSceneRefs& refs) {
  scene::BuildCounterPlates(hud, refs);
  refs.m_WaveTitle = engine::MakeHandle(AddLabel(hud, "WaveTitle", Ui(360, 1080), "", 48, 400, 6, false));
  refs.WaveClearObject =
      engine::MakeHandle(AddSprite(hud, "WaveClear", Ui(360, 1000), 300, 90, "ui_clear", 6, false)->gameObject());
  refs.PerfectClearObject =
      engine::MakeHandle(AddSprite(hud, "PerfectClear", Ui(360, 1000), 300, 90, "ui_perfect", 6, false)->gameObject());
  // The play-time reward's count-down stands right of its button (scene/hud_scene.cpp), clear
  // of the counter plates above and the come-back button below.
  refs.PlayRewardTimeLabel = engine::MakeHandle(AddLabel(hud, "PlayRewardTime", Ui(172, 1110), "", 26, 110));
  refs.PlayRewardBackLight = engine::MakeHandle(
      AddSprite(hud, "PlayRewardBackLight", Ui(108, 1110), 80, 80, "ui_light", 0, false)->gameObject());
}

void BuildNextWavePanel(GameObject* hud, MainSceneRefs& refs, const engine::Handle<GameMain>& gm) {
  GameObject* panel = Node(hud, "NextWavePanel", Ui(360, 700));
  Sprite* start =
      AddButton(panel, "AutoButton2", {0, 0, 0}, 320, 110, "ui_hud_1", gm, &GameMain::ReTryButtonProcess, false);
  refs.AutoButton2 = engine::MakeHandle(start->gameObject());
  refs.NextButtonLabel = engine::MakeHandle(AddLabel(start->gameObject(), "NextButtonLabel", {0, 15, 0}, "Start"));
  refs.NextButtonLabel2 = engine::MakeHandle(AddLabel(start->gameObject(), "NextButtonLabel2", {0, -25, 0}, "", 20));

  Sprite* next =
      AddButton(panel, "AutoButton", {-90, 0, 0}, 200, 110, "ui_hud_1", gm, &GameMain::ReTryButtonProcess, false);
  refs.AutoButton = engine::MakeHandle(next->gameObject());
  refs.AutoButtonLabel =
      engine::MakeHandle(AddLabel(next->gameObject(), "AutoButtonLabel", {0, 15, 0}, "Next", 28, 180));
  refs.AutoButtonLabel2 =
      engine::MakeHandle(AddLabel(next->gameObject(), "AutoButtonLabel2", {0, -25, 0}, "", 20, 180));

  Sprite* toggle = AddButton(panel, "NextWaveButton", {130, 0, 0}, 200, 110, "ui_hud_2", gm,
                             &GameMain::NextWaveButtonProcess, false);
  refs.NextWaveButton = engine::MakeHandle(toggle->gameObject());
  refs.NextWaveButtonSprite = engine::MakeHandle(toggle);
  refs.AutoCheckSprite = engine::MakeHandle(
      AddSprite(toggle->gameObject(), "AutoCheck", {-70, 0, 0}, 40, 40, "ui_check", 4)->gameObject());

  GameObject* auto_ = Node(panel, "AutoNextWave", {0, 90, 0}, false);
  refs.AutoNextWave = engine::MakeHandle(auto_);
  refs.AutoNextWaveSprite =
      engine::MakeHandle(AddSprite(auto_, "AutoNextWaveSprite", {-150, 0, 0}, 40, 40, "ui_check", 4)->gameObject());
  refs.AutoNextWaveLabel = engine::MakeHandle(AddLabel(auto_, "AutoNextWaveLabel", {0, 0, 0}, ""));
  refs.NextWaveLabel = engine::MakeHandle(AddLabel(auto_, "NextWaveLabel", {0, 40, 0}, ""));
  refs.NextWaveTimeLabel = engine::MakeHandle(AddLabel(auto_, "NextWaveTimeLabel", {170, 0, 0}, "", 36, 60));
}

void BuildRevivalPanel(GameObject* hud, MainSceneRefs& refs, const engine::Handle<GameMain>& gm) {
  GameObject* panel = Node(hud, "RevivalPanel", Ui(360, 560));
  refs.RevivalToAdButton =
      engine::MakeHandle(AddButton(panel, "RevivalToAdButton", {-220, 0, 0}, 200, 100, "ui_revival_ad", gm,
                                   &GameMain::RevivalToAdWatchButtonClick, false)
                             ->gameObject());
  refs.RevivalToMagicStoneButton =
      engine::MakeHandle(AddButton(panel, "RevivalToMagicStoneButton", {0, 0, 0}, 200, 100, "ui_revival_stone", gm,
                                   &GameMain::RevivalToMagicStoneButtonClick, false)
                             ->gameObject());
  refs.FreeRevivalButton = engine::MakeHandle(
      AddButton(panel, "FreeRevivalButton", {0, 0, 0}, 200, 100, "ui_revival_free", gm, &GameMain::FreeRevival, false)
          ->gameObject());
  Sprite* prev =
      AddButton(panel, "PrevWaveButton", {220, 0, 0}, 200, 100, "ui_prev", gm, &GameMain::PrevButtonProcess, false);
  refs.PrevWaveButton = engine::MakeHandle(prev->gameObject());
  refs.PreWaveButtonLebel =
      engine::MakeHandle(AddLabel(prev->gameObject(), "PreWaveButtonLebel", {0, 0, 0}, "", 24, 180));
  refs.PreWaveTimeLabel = engine::MakeHandle(AddLabel(panel, "PreWaveTimeLabel", {0, 110, 0}, "", 48, 100));

  Sprite* cont = AddButton(hud, "ContinueButton", Ui(360, 640), 300, 110, "ui_continue", gm, nullptr, false);
  refs.ContinueButton = engine::MakeHandle(cont->gameObject());
  cont->gameObject()->GetComponent<Button>()->onClick.Add([gm] {
    GameMain* g = gm.get();
    if (!g || !g->DM) return;
    if (GameObject* c = g->refs.ContinueButton.get()) c->SetActive(false);
    g->DM->GamePause(false);
  });
}

void BuildHints(GameObject* hud, MainSceneRefs& refs) {
  for (size_t i = 0; i < 2; ++i) {
    const float y = 480.f - 60.f * static_cast<float>(i);
    const std::string left = "LeftTouch" + std::to_string(i + 1), right = "RightTouch" + std::to_string(i + 1);
    Sprite* l = AddSprite(hud, left.c_str(), Ui(150, y), 200, 50, "ui_hint", 2, false);
    Sprite* r = AddSprite(hud, right.c_str(), Ui(570, y), 200, 50, "ui_hint", 2, false);
    refs.LeftTouchObject[i] = engine::MakeHandle(l->gameObject());
    refs.RightTouchObject[i] = engine::MakeHandle(r->gameObject());
    refs.LeftTouchLabel[i] = engine::MakeHandle(AddLabel(l->gameObject(), "Label", {0, 0, 0}, "", 20, 190));
    refs.RightTouchLabel[i] = engine::MakeHandle(AddLabel(r->gameObject(), "Label", {0, 0, 0}, "", 20, 190));
  }
}

void BuildButtons(GameObject* hud, MainSceneRefs& refs, const engine::Handle<GameMain>& gm) {
  // Held attack and heal: pressed and released, not clicked.
  Sprite* attack = AddButton(hud, "AttackButton", Ui(600, 300), 140, 140, "ui_skill_19", gm, nullptr);
  Sprite* heal = AddButton(hud, "HealButton", Ui(120, 300), 140, 140, "ui_skill_19", gm, nullptr);
  attack->gameObject()->AddComponent<AttackButtonScript>()->gm = gm;
  heal->gameObject()->AddComponent<HealButtonScript>()->gm = gm;
  refs.AttackButton = engine::MakeHandle(attack->gameObject());
  refs.HealButton = engine::MakeHandle(heal->gameObject());
  refs.AttackButtonSprite = engine::MakeHandle(attack);
  refs.HealButtonSprite = engine::MakeHandle(heal);

  // Buff buttons: automatic skills, fairy attack, fairy heal, game speed, double gold.
  GameObject* buffs = Node(hud, "BuffButtons", Ui(360, 400));
  for (int i = 0; i < kBuffButtonCount; ++i) {
    const std::string name = "BuffButton" + std::to_string(i);
    const std::string buffSprite = "ui_buff" + std::to_string(i);
    Sprite* b = AddButton(buffs, name.c_str(), {-280.f + 140.f * static_cast<float>(i), 0, 0}, 120, 60,
                          buffSprite.c_str(), gm, nullptr);
    const auto type = static_cast<StoreBuffType>(i);
    b->gameObject()->GetComponent<Button>()->onClick.Add([gm, type] {
      if (GameMain* g = gm.get()) g->BuffButtonProcess(type);
    });
    // The caption stands right of the buff's icon.
    refs.BuffButtonLabel[static_cast<size_t>(i)] =
        engine::MakeHandle(AddLabel(b->gameObject(), "Label", {16, 0, 0}, "", 18, 82));
    Sprite* bubble = AddSprite(b->gameObject(), "BuffAddPopup", {0, 80, 0}, 160, 90, "ui_bubble", 6, false);
    refs.BuffAddPopup[static_cast<size_t>(i)] = engine::MakeHandle(bubble);
    refs.BuffAddPopupLabel[static_cast<size_t>(i)] =
        engine::MakeHandle(AddLabel(bubble->gameObject(), "Label", {0, 0, 0}, "", 16, 150, 7));
  }

  // The ten skill buttons: the picture (locked until the skill is), a shadow under an
  // unlocked one, the cool-down overlay, the name below, the unlock condition and the time.
  GameObject* skills = Node(hud, "SkillButtons", Ui(360, 200));
  for (int k = 0; k < kSkillButtonCount; ++k) {
    const std::string name = "SkillButton" + std::to_string(k);
    const float x = -288.f + 64.f * static_cast<float>(k);
    Sprite* s = AddButton(skills, name.c_str(), {x, 0, 0}, 60, 60, "ui_skill2_1", gm, nullptr, false);
    GameObject* node = s->gameObject();
    auto* button = node->AddComponent<SkillButton>();
    button->gm = gm;
    button->m_nSkillIndex = k;
    button->SkillButtonSprite = engine::MakeHandle(s);
    button->SkillButtonShadow =
        engine::MakeHandle(AddSprite(node, "Shadow", {0, -3, 0}, 66, 66, "ui_skill_shadow", 2, false));
    Sprite* overlay = AddSprite(node, "CoolTime", {0, 0, 0}, 60, 60, "ui_skill_cooltime", 4);
    overlay->SetFillDirection(engine::FillDirection::Radial360);
    button->SkillCoolTimeSprite = engine::MakeHandle(overlay);
    // Names take two lines under the button; the phase and its time two lines over it.
    Label* label = AddLabel(node, "Name", {0, -44, 0}, "", 12, 62);
    label->SetHeight(30);
    button->SkillNameLabel = engine::MakeHandle(label);
    button->SkillButtonLockLabel = engine::MakeHandle(AddLabel(node, "Lock", {0, 0, 0}, "", 11, 60, 6, false));
    Label* time = AddLabel(node, "Time", {0, 0, 0}, "", 13, 60, 6, false);
    time->SetHeight(36);
    button->SkillCoolTimeLabel = engine::MakeHandle(time);
    button->Reset();
    if (auto* press = node->GetComponent<Button>())
      press->onClick.Add([h = engine::MakeHandle(button)] {
        if (SkillButton* b = h.get()) b->UseSkill();
      });
    refs.SkillButtons[static_cast<size_t>(k)] = engine::MakeHandle(button);
    refs.SkillButtonObject[static_cast<size_t>(k)] = engine::MakeHandle(node);
    refs.SkillButtonNameLabel[static_cast<size_t>(k)] = engine::MakeHandle(label);
  }

  AddButton(hud, "AutoUpgradeButton", Ui(660, 980), 100, 60, "ui_autoupgrade", gm, &GameMain::AutoUpgradeButtonClick);

  Sprite* potion = AddButton(hud, "PosionButton", Ui(360, 300), 100, 100, "ui_potion", gm, nullptr);
  refs.PosionButtonX =
      engine::MakeHandle(AddSprite(potion->gameObject(), "X", {30, 30, 0}, 30, 30, "ui_x", 4, false)->gameObject());
  refs.PosionDiscountObject = engine::MakeHandle(
      AddSprite(potion->gameObject(), "Discount", {0, 60, 0}, 80, 30, "ui_sale", 4, false)->gameObject());
  refs.PosionLabel = engine::MakeHandle(AddLabel(potion->gameObject(), "Price", {0, -40, 0}, "x3", 20, 80));
  refs.ComebackGoldButton = engine::MakeHandle(
      AddButton(hud, "ComebackGoldButton", Ui(80, 1040), 90, 90, "ui_comeback", gm, nullptr, false)->gameObject());
  refs.FreeMagicStoneNotiSprite =
      engine::MakeHandle(AddSprite(hud, "FreeMagicStoneNoti", Ui(640, 1040), 30, 30, "ui_new", 4, false)->gameObject());
  refs.AchievementPop =
      engine::MakeHandle(AddSprite(hud, "AchievementPop", Ui(360, 1120), 500, 70, "ui_banner", 6, false)->gameObject());
}

// Feature locks, each on the feature it keeps closed so a player sees what opens when: the
// tab locks sit on their tabs (and carry the tab's lock text, so both go together), the
// locks behind the tab panel on their heads-up buttons. Entry 0 is an object shown from
// wave 3 on, entry 1 locks nothing and entry 11 is only the boss button's effect anchor:
// none of them has a picture of its own.
void BuildWaveLocks(GameObject* hud, MainSceneRefs& refs) {
  struct Place {
    int tab;             // index into TabObjects, or -1
    const char* button;  // heads-up object the lock stands on, or nullptr
    Vec3 at;             // on the tab or button; in the heads-up when neither
    bool picture;
  };
  static constexpr std::array<Place, kWaveLockCount> kPlaces{{
      {-1, nullptr, {0, 0, 0}, false},             // 0: shown from wave 3
      {-1, nullptr, {0, 0, 0}, false},             // 1: nothing
      {0, nullptr, {0, 14, 0}, true},              // 2: story tab
      {5, nullptr, {0, 14, 0}, true},              // 3: achievement tab
      {2, nullptr, {0, 14, 0}, true},              // 4: skill tab
      {-1, "SkillButtons", {0, 0, 0}, true},       // 5: skills behind the tab panel
      {-1, "BuffButtons", {0, 0, 0}, true},        // 6: buffs behind the tab panel
      {4, nullptr, {0, 14, 0}, true},              // 7: store tab
      {3, nullptr, {0, 14, 0}, true},              // 8: equipment tab
      {-1, "AutoUpgradeButton", {0, 0, 0}, true},  // 9: automatic upgrade
      {-1, "PosionButton", {0, 0, 0}, true},       // 10: potion
      {-1, nullptr, {0, 0, 0}, false},             // 11: the boss button (BossLock is its lock)
  }};
  GameObject* locks = Node(hud, "WaveLocks");
  for (size_t k = 0; k < kPlaces.size(); ++k) {
    const Place& place = kPlaces[k];
    GameObject* parent = locks;
    Vec3 at = place.at;
    if (place.tab >= 0 && static_cast<size_t>(place.tab) < refs.TabObjects.size())
      parent = refs.TabObjects[static_cast<size_t>(place.tab)].get();
    else if (place.button) parent = hud->FindChild(place.button);
    else if (k == 11) at = Ui(640, 1090);
    if (!parent) parent = locks;
    const std::string name = "WaveLimitLock" + std::to_string(k);
    GameObject* lock = place.picture ? AddSprite(parent, name.c_str(), at, 40, 40, "ui_lock", 8, k != 0)->gameObject()
                                     : Node(parent, name.c_str(), at, k != 0);
    refs.WaveLimitLockObject[k] = engine::MakeHandle(lock);
    const std::string anchor = "LockAnchor" + std::to_string(k);
    refs.LockObjects[k] = engine::MakeHandle(Node(parent, anchor.c_str(), at));
    // The tab's lock text goes with its lock.
    if (place.tab >= 0 && parent != locks)
      if (GameObject* text = parent->FindChild("LockLabel")) {
        text->SetParent(lock);
        text->SetLocalPosition({0, -28, 0});
      }
  }
}

void BuildTabsAndLocks(GameObject* hud, MainSceneRefs& refs, const engine::Handle<GameMain>& gm) {
  scene::BuildTabPanel(hud, refs, gm);
  refs.StoryGrid = engine::MakeHandle(Node(hud, "StoryGrid"));
  refs.AchievementGrid = engine::MakeHandle(Node(hud, "AchievementGrid"));
  refs.SkillGrid = engine::MakeHandle(Node(hud, "SkillGrid"));

  refs.BossLockSprite =
      engine::MakeHandle(AddSprite(hud, "BossLock", Ui(640, 1090), 40, 40, "ui_lock", 7)->gameObject());
  BuildWaveLocks(hud, refs);

  // Progress map over the hundred waves of a world.
  GameObject* map = Node(hud, "ProgressMap", Ui(60, 1140));
  auto* standard = Node(map, "StandardWidget")->AddComponent<engine::ui::Widget>();
  standard->SetDimensions(600, 10);
  standard->SetPivot(engine::ui::Pivot::Left);
  refs.StandardWidget = engine::MakeHandle(standard);
  refs.FlowHero =
      engine::MakeHandle(AddSprite(map, "FlowHero", {0, -15.04f, 0}, 30, 30, "ui_flowhero", 3)->gameObject());
}

void BuildCurtainsAndBlackOut(GameObject* root, MainSceneRefs& refs) {
  GameObject* curtains = Node(root, "Curtains");
  AddPanel(curtains, 20);
  // Each curtain covers half the screen when closed and waits off screen when open.
  for (size_t i = 0; i < 2; ++i) {
    const float w = 720;
    const Vec3 open = i == 0 ? Vec3{-w, 0, 0} : Vec3{w + 1, 0, 0};
    Sprite* c = AddSprite(curtains, i == 0 ? "Curtain0" : "Curtain1", open, static_cast<int>(w), 1280, "ui_curtain", 1);
    auto* tween = c->gameObject()->AddComponent<engine::ui::TweenPosition>();
    tween->from = open;
    tween->to = i == 0 ? Vec3{-360, 0, 0} : Vec3{360, 0, 0};
    tween->duration = 0.5f;
    tween->timeBase = engine::ui::TweenTime::Unscaled;
    tween->SetEnabled(false);
    refs.LoadingTweenPos[i] = engine::MakeHandle(tween);
  }
  GameObject* blackOutPanel = Node(root, "BlackOutPanel");
  AddPanel(blackOutPanel, 30);
  Sprite* blackOut = AddSprite(blackOutPanel, "BlackOut", {0, 0, 0}, 720, 1280, "ui_black", 1);
  blackOut->SetColor(engine::Color::FromHex(0x000000));
  blackOut->SetAlpha(0.f);
  refs.m_BlackOut = engine::MakeHandle(blackOut);

  GameObject* errorPanel = Node(root, "ErrorPanel");
  AddPanel(errorPanel, 40);
  Label* error = AddLabel(errorPanel, "ErrorLabel", {0, 0, 0}, "", 24, 640, 1, false);
  error->SetOverflow(engine::ui::Overflow::ResizeHeight);
  refs.ErrorLabel = engine::MakeHandle(error);
}

void NameLayers() {
  // Layers and tags the battle's physics tells apart.
  for (const char* layer : {"Coin", "Monster", "UI", "Hero", "Ground"}) engine::Layers::NameToLayer(layer);
}

}  // namespace

GameMain* BuildMainScene(BattleServices services) {
  NameLayers();
  GameObject* root = GameObject::Create("UIRoot");
  root->AddComponent<engine::ui::UIRoot>();
  root->SetLayer(engine::Layers::NameToLayer("UI"));

  // The controller is made first but woken last, once every object it refers to exists.
  GameObject* controller = Node(nullptr, "GameMain", {}, false);
  GameMain* gm = controller->AddComponent<GameMain>();
  const engine::Handle<GameMain> handle = engine::MakeHandle(gm);
  auto* background = controller->AddComponent<BackgroundManager>();

  MainSceneRefs refs;
  BuildWorld(root, refs);
  GameObject* gauges = Node(root, "GaugePanel");
  AddPanel(gauges, 1);
  refs.GaugePanel = engine::MakeHandle(gauges);
  GameObject* hud = Node(root, "Hud");
  AddPanel(hud, 2);
  BuildCounters(hud, refs);
  BuildNextWavePanel(hud, refs, handle);
  BuildRevivalPanel(hud, refs, handle);
  BuildHints(hud, refs);
  BuildButtons(hud, refs, handle);
  BuildTabsAndLocks(hud, refs, handle);
  if (services.menus) services.menus->BuildTabPanels(hud->FindChild("Tabs"));
  scene::BuildHudTexts(hud, refs, handle);
  scene::BuildBossDisplay(root, hud, refs, handle);
  if (data::DeveloperModeEnabled()) scene::BuildDeveloperButtons(hud, refs, handle);
  // The treasure chest's layer: interface units, over the display so that the chest takes its tap.
  // Its origin sits so that the chest's flight line (local y 512) runs over the battlefield,
  // under the counters and above the fighters.
  GameObject* touch = Node(root, "GameTouchParent", {0, kTreasureLayerY, 0});
  AddPanel(touch, 3);
  refs.GameTouchParent = engine::MakeHandle(touch);
  // Floating numbers and pick-up icons, over the display, at interface positions.
  AddPanel(Node(root, "DamageEffectPanel"), 3);
  refs.UICoinParent = engine::MakeHandle(Node(root, "UICoinParent"));
  if (services.tutorial) services.tutorial->BuildSceneObjects(root);
  BuildCurtainsAndBlackOut(root, refs);
  OrvPopup::CreatePopupSceneObjects(root);

  background->Bind(refs.hud.BackgroundTiles);
  gm->BM = engine::MakeHandle(background);
  gm->Bind(std::move(refs), std::move(services));
  controller->SetActive(true);
  return gm;
}

void RegisterMainScene(std::function<BattleServices()> services) {
  engine::SceneManager::RegisterScene(
      kMainSceneName, [services = std::move(services)] { BuildMainScene(services ? services() : BattleServices{}); });
}

}  // namespace battle
