#include "scenes/tutorial/tutorial_service.h"

#include <string>

#include "battle/scene/scene_builder.h"
#include "engine/core/object.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "engine/ui/widget.h"
#include "scenes/tutorial/hand_point_script.h"
#include "scenes/tutorial/tutorial_manager.h"

using engine::GameObject;

namespace scenes {

namespace {

constexpr float kDimAlpha = 0.75f;
constexpr float kWaveAnchorInset = 24.f;

engine::Handle<GameObject> Part(GameObject* hud, const char* path) {
  return engine::MakeHandle(hud ? hud->FindChild(path) : nullptr);
}

// The window: four corner objects, each carrying the dimmed block beyond its corner (they
// tile the screen around the free rectangle like a pinwheel), and the hand.
GameObject* BuildForceWindow(GameObject* root, TutorialManager& tm) {
  GameObject* window = battle::scene::Node(root, "TutorialForcePanel", {}, false);
  battle::scene::AddPanel(window, kForcePanelDepth);
  // Corner i's block lies right-up, right-down, left-down and left-up of it.
  static constexpr float kSide[4][2] = {{1, 1}, {1, -1}, {-1, -1}, {-1, 1}};
  const float half = kForceBlockSize * 0.5f;
  for (size_t i = 0; i < 4; ++i) {
    const std::string name = "ForceCollider" + std::to_string(i);
    GameObject* corner = battle::scene::Node(window, name.c_str());
    engine::ui::Sprite* block = battle::scene::AddSprite(corner, "Block", {kSide[i][0] * half, kSide[i][1] * half, 0},
                                                         kForceBlockSize, kForceBlockSize, "popup_dim", 0);
    block->SetAtlas("Popup");
    block->SetAlpha(kDimAlpha);
    block->gameObject()->AddComponent<engine::ui::BoxCollider>();
    tm.ForceCollider[i] = engine::MakeHandle(corner);
  }
  GameObject* hand = battle::scene::Node(window, "HandPointing");
  // The fingertip of the picture is the tap point, the hand's origin.
  engine::ui::Sprite* picture = battle::scene::AddSprite(hand, "Hand", {14, -52, 0}, 96, 96, "tutorial_hand", 20);
  picture->SetAtlas("Tutorial");
  GameObject* tip = battle::scene::Node(hand, "TapPoint");
  auto* script = hand->AddComponent<HandPointScript>();
  script->position = engine::MakeHandle(tip);
  auto* tap = hand->AddComponent<HandTapAnimation>();
  tap->hand = engine::MakeHandle(script);
  tap->picture = engine::MakeHandle(picture->gameObject());
  tm.HandPointing = engine::MakeHandle(hand);
  return window;
}

class Tutorial : public battle::ITutorial {
 public:
  void BuildSceneObjects(GameObject* root) override {
    if (!root) return;
    GameObject* hud = root->FindChild("Hud");
    // Made inactive and woken once its references are set, so that its creation step
    // finds the character list.
    GameObject* obj = battle::scene::Node(root, "TutorialManager", {}, false);
    auto* tm = obj->AddComponent<TutorialManager>();
    // The wave display stands at the screen's left edge: the first bubble, which opens to
    // the left of its target, points at the display's right end.
    if (GameObject* plate = hud ? hud->FindChild("WaveCount") : nullptr) {
      const auto* widget = plate->GetComponent<engine::ui::Widget>();
      const float half = widget ? static_cast<float>(widget->width()) * 0.5f : 0.f;
      GameObject* anchor = battle::scene::Node(plate, "TutorialAnchor", {half - kWaveAnchorInset, 0, 0});
      auto* area = anchor->AddComponent<engine::ui::Widget>();
      area->SetDimensions(static_cast<int>(kWaveAnchorInset * 2), widget ? widget->height() : 0);
      tm->Wave = engine::MakeHandle(anchor);
    }
    tm->LeftTouch = Part(hud, "LeftTouch1");
    tm->RightTouch = Part(hud, "RightTouch1");
    tm->SkillUseTab = Part(hud, "HideTabButton");
    tm->LeftHealButton = Part(hud, "HealButton");
    tm->RightAttackButton = Part(hud, "AttackButton");
    tm->CharacterTabParent = Part(hud, "Tabs/TabPanels/CharacterPanel");
    // The scroll view moves the list's clipping panel itself: it is the content the
    // scrolls move and the panel whose rest height is remembered.
    tm->CharacterTab = Part(hud, "Tabs/TabPanels/CharacterPanel/Content/CellPanel");
    tm->CharacterTabPanel = tm->CharacterTab;
    if (GameObject* list = tm->CharacterTab.get())
      tm->CharacterTabUIPanel = engine::MakeHandle(list->GetComponent<engine::ui::Panel>());
    tm->EquipTab = Part(hud, "Tabs/TabPanels/EquipmentPanel/Content/CellPanel");
    tm->ForcePanel = engine::MakeHandle(BuildForceWindow(root, *tm));
    obj->SetActive(true);
  }
  void TutorialStart(DefineEnum::TutorialType type) override {
    if (TutorialManager* tm = TutorialManager::instance()) tm->TutorialStart(type);
  }
  void TutorialEnd(DefineEnum::TutorialType type, bool rightNow) override {
    if (TutorialManager* tm = TutorialManager::instance()) tm->TutorialEnd(type, rightNow);
  }
  void SetCharacterUpgradeType(DefineEnum::TutorialType type) override {
    if (TutorialManager* tm = TutorialManager::instance()) tm->CharacterUpgradeType = DefineEnum::ToInt(type);
  }
};

}  // namespace

std::shared_ptr<battle::ITutorial> MakeTutorial() { return std::make_shared<Tutorial>(); }

}  // namespace scenes
