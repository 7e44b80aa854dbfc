#include "scenes/tutorial/tutorial_manager.h"

#include <functional>
#include <optional>

#include "battle/game_main.h"
#include "data/data_manager.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/instantiate.h"
#include "engine/ui/widget.h"
#include "framework/text/text_manager.h"
#include "framework/util/util.h"
#include "scenes/find_in_tree.h"
#include "scenes/tutorial/tutorial_object.h"

using namespace DefineEnum;

namespace {

engine::Handle<TutorialManager> s_instance;

// The sizes a bubble's place is worked out from: the scale, the bubble's own sprite, each
// arrow's sprite and the target's height, the widgets' integer sizes as floats.
struct BubbleSizes {
  float s = 1, W = 0, H = 0, TH = 0;
  std::array<float, scenes::kTutorialArrowCount> aW{}, aH{};
};

struct BubbleRow {
  TutorialType step;
  int32_t index;
  const char* key;
  int arrow;
  float (*x)(const BubbleSizes&);
  float (*y)(const BubbleSizes&);
};

// The bubbles of the steps, in the order they are made.
constexpr BubbleRow kBubbles[] = {
    {TutorialType::Part1, 0, /*text-key*/ "Tutorial_Part1", 7,
     [](const BubbleSizes& b) { return b.s * (b.aH[7] - b.W) / 2; },
     [](const BubbleSizes& b) { return -b.s * b.H / 2 - 0.05f * b.TH - b.s * b.aW[7]; }},
    {TutorialType::Part1, 2, /*text-key*/ "Tutorial_Part1_1", 7,
     [](const BubbleSizes& b) { return b.s * (b.aH[7] - b.W) / 2; },
     [](const BubbleSizes& b) { return -b.s * b.H / 2 - 0.2f * b.TH - b.s * b.aW[7]; }},
    {TutorialType::Part1, 3, /*text-key*/ "Tutorial_Part1_2", 5,
     [](const BubbleSizes& b) { return 0.5f * b.s * b.W - 0.2f * b.s * b.aH[7]; },
     [](const BubbleSizes& b) { return -b.s * b.H / 2 - 0.05f * b.TH - b.s * b.aW[7]; }},
    {TutorialType::Part2_1, 20, /*text-key*/ "Tutorial_Part2_1_1", 2,
     [](const BubbleSizes& b) { return 0.3f * b.s * b.W; },
     [](const BubbleSizes& b) { return 0.5f * b.s * b.H + b.s * b.aW[7]; }},
    {TutorialType::Part2_1, 21, /*text-key*/ "Tutorial_Part2_1_2", 4,
     [](const BubbleSizes& b) { return 0.3f * b.s * b.W; },
     [](const BubbleSizes& b) { return 0.5f * b.s * b.H + b.s * b.aW[7]; }},
    {TutorialType::Part2_2, 22, /*text-key*/ "Tutorial_Part2_2", 4,
     [](const BubbleSizes& b) { return b.s * (b.aH[4] - b.W) / 2; },
     [](const BubbleSizes& b) { return b.s * b.H / 2 - 0.4f * b.TH + b.s * b.aW[4]; }},
    {TutorialType::Part2_3, 20, /*text-key*/ "Tutorial_Part2_3_1", 2,
     [](const BubbleSizes& b) { return 0.3f * b.s * b.W; },
     [](const BubbleSizes& b) { return 0.5f * b.s * b.H + b.s * b.aW[7]; }},
    {TutorialType::Part2_3, 21, /*text-key*/ "Tutorial_Part2_3_2", 2,
     [](const BubbleSizes& b) { return 0.3f * b.s * b.W; },
     [](const BubbleSizes& b) { return 0.5f * b.s * b.H + b.s * b.aW[7]; }},
    {TutorialType::Part3, 30, /*text-key*/ "Tutorial_Part3", 7,
     [](const BubbleSizes& b) { return b.s * (b.aH[4] - b.W) / 2; },
     [](const BubbleSizes& b) { return b.s * b.H / 2 - b.TH - b.s * b.aW[7]; }},
    {TutorialType::Part4, 40, /*text-key*/ "Tutorial_Part4_1", 0,
     [](const BubbleSizes& b) { return 0.7f * b.s * b.W + 0.5f * b.s * b.aH[0]; },
     [](const BubbleSizes&) { return 0.f; }},
    {TutorialType::Part4, 41, /*text-key*/ "Tutorial_Part4_2", 4,
     [](const BubbleSizes& b) { return b.s * (b.aH[4] - b.W) / 2; },
     [](const BubbleSizes& b) { return b.s * b.H / 2 + b.s * b.aW[4]; }},
    {TutorialType::Part4, 42, /*text-key*/ "Tutorial_Part4_3", 4,
     [](const BubbleSizes& b) { return b.s * (b.aH[4] - b.W) / 2; },
     [](const BubbleSizes& b) { return b.s * b.H / 2 + b.s * b.aW[4]; }},
    {TutorialType::Part4, 43, /*text-key*/ "Tutorial_Part4_4", 7,
     [](const BubbleSizes& b) { return b.s * (b.aH[7] - b.W) / 2; },
     [](const BubbleSizes& b) { return -b.s * b.H / 2 - b.s * b.aW[7]; }},
};

const BubbleRow* RowOf(TutorialType step, int32_t index) {
  for (const BubbleRow& row : kBubbles)
    if (row.step == step && row.index == index) return &row;
  return nullptr;
}

float WidthOf(const engine::GameObject* g) {
  const auto* w = g ? g->GetComponent<engine::ui::Widget>() : nullptr;
  return w ? static_cast<float>(w->width()) : 0.f;
}

float HeightOf(const engine::GameObject* g) {
  const auto* w = g ? g->GetComponent<engine::ui::Widget>() : nullptr;
  return w ? static_cast<float>(w->height()) : 0.f;
}

// The first active object of the name, and its named part when one is asked for.
engine::GameObject* FindPart(const char* row, const char* part = nullptr) {
  engine::GameObject* found = engine::GameObject::Find(row);
  return part ? scenes::FindInTree(found, part) : found;
}

bool IsTutorialType(TutorialType type) {
  const int32_t t = ToInt(type);
  return t >= ToInt(TutorialType::Part1) && t <= ToInt(TutorialType::NextStage);
}

}  // namespace

TutorialManager* TutorialManager::Existing() {
  if (TutorialManager* known = s_instance.get()) return known;
  engine::GameObject* obj = engine::GameObject::Find("TutorialManager");
  TutorialManager* found = obj ? obj->GetComponent<TutorialManager>() : nullptr;
  if (found) s_instance = engine::MakeHandle(found);
  return found;
}

TutorialManager* TutorialManager::instance() {
  if (TutorialManager* known = Existing()) return known;
  // No scene object: a bare tutorial that shows nothing it has no reference for.
  engine::GameObject* obj = engine::GameObject::Create("TutorialManager");
  engine::GameObject::DontDestroyOnLoad(obj);
  TutorialManager* bare = obj->AddComponent<TutorialManager>();
  s_instance = engine::MakeHandle(bare);
  return bare;
}

void TutorialManager::Awake() {
  if (!s_instance.get()) s_instance = engine::MakeHandle(this);
  if (const engine::GameObject* panel = CharacterTabPanel.get()) ChaaracterY = panel->localPosition().y;
}

void TutorialManager::OnDestroy() {
  if (s_instance.get() == this) s_instance = {};
}

// The character list's rest height is taken once more the first time its tab shows, when
// the tab has laid out its rows.
void TutorialManager::Update() {
  if (CharacterYInitFlag) return;
  const engine::ui::Panel* panel = CharacterTabUIPanel.get();
  if (!panel || !panel->gameObject()->activeInHierarchy()) return;
  if (const engine::GameObject* content = CharacterTabPanel.get()) ChaaracterY = content->localPosition().y;
  CharacterYInitFlag = true;
}

TutorialObject* TutorialManager::MakeBubble(TutorialType step, int32_t index, engine::GameObject* target) {
  const BubbleRow* row = RowOf(step, index);
  if (!row) return nullptr;
  if (!target) {
    engine::log::Warning("tutorial bubble " + std::to_string(index) + " has no target; not shown");
    return nullptr;
  }
  engine::GameObject* copy = engine::templates::Instantiate(m_tObject);
  auto* bubble = copy ? copy->GetComponent<TutorialObject>() : nullptr;
  if (!bubble) {
    if (copy) engine::GameObject::Destroy(copy);
    engine::log::Warning("tutorial bubble template \"" + m_tObject + "\" cannot be made");
    return nullptr;
  }
  copy->SetLocalPosition({0, 0, 0});
  copy->SetLocalEulerAngles({0, 0, 0});
  bubble->arrowActive[static_cast<size_t>(row->arrow)] = true;
  copy->SetParent(target);
  Util::instance()->setScale(copy, {1, 1, 1});

  BubbleSizes sizes;
  sizes.s = copy->localScale().x;
  sizes.W = WidthOf(copy);
  sizes.H = HeightOf(copy);
  sizes.TH = HeightOf(target);
  for (size_t k = 0; k < bubble->Arrow.size() && k < sizes.aW.size(); ++k) {
    sizes.aW[k] = WidthOf(bubble->Arrow[k].get());
    sizes.aH[k] = HeightOf(bubble->Arrow[k].get());
  }
  copy->SetLocalPosition({row->x(sizes), row->y(sizes), 0});

  if (OrvTextLanguage::TextManager* texts = OrvTextLanguage::TextManager::instance())
    bubble->LabelSetting(texts->GetText(row->key));
  bubble->ArrowActiveSetting();
  bubble->m_nIndex = index;
  TutorialObjectList.push_back(engine::MakeHandle(bubble));
  return bubble;
}

void TutorialManager::RemoveBubbles(int32_t first, int32_t last, bool destroy) {
  for (size_t n = TutorialObjectList.size(); n-- > 0;) {
    TutorialObject* bubble = TutorialObjectList[n].get();
    if (bubble && (bubble->m_nIndex < first || bubble->m_nIndex > last)) continue;
    if (bubble) {
      if (destroy) bubble->Delete();
      else bubble->Bomb();
    }
    TutorialObjectList.erase(TutorialObjectList.begin() + static_cast<std::ptrdiff_t>(n));
  }
}

// The saved flag of a step that must not come back: Part1 0, Part2_2 2, Part3 3, Part4 4.
std::optional<size_t> TutorialManager::FlagOf(TutorialType type) {
  switch (type) {
    case TutorialType::Part1: return 0;
    case TutorialType::Part2_2: return 2;
    case TutorialType::Part3: return 3;
    case TutorialType::Part4: return 4;
    default: return std::nullopt;
  }
}

void TutorialManager::SetFlag(TutorialType type) {
  DataManager* dm = DataManager::instance();
  const std::optional<size_t> flag = FlagOf(type);
  if (dm && flag && *flag < dm->m_bTutorialProgress.size()) dm->m_bTutorialProgress[*flag] = true;
}

void TutorialManager::TutorialStart(TutorialType type) {
  if (!IsTutorialType(type)) return;
  engine::log::Debug("tutorial: step " + std::to_string(ToInt(type)) + " starts");
  DataManager* dm = DataManager::instance();
  battle::GameMain* gm = battle::GameMain::Current();
  const bool hidden = dm && dm->m_bHideFlag;
  switch (type) {
    case TutorialType::Part1:
      MakeBubble(type, 0, Wave.get());
      StartCoroutine(StoryCell(), "StoryCell");
      break;
    case TutorialType::Part2_1:
      MakeBubble(type, 20, LeftTouch.get());
      MakeBubble(type, 21, RightTouch.get());
      StartCoroutine(LeftRightButton(type), "LeftRightButton");
      break;
    case TutorialType::Part2_2:
      if (!hidden) MakeBubble(type, 22, SkillUseTab.get());
      break;
    case TutorialType::Part2_3:
      MakeBubble(type, 20, LeftHealButton.get());
      MakeBubble(type, 21, RightAttackButton.get());
      if (!hidden && gm) gm->ClickHideTab();
      StartCoroutine(LeftRightButton(type), "LeftRightButton");
      break;
    case TutorialType::Part3:
      // The battle's start opens the character tab before the tab has made its rows: the
      // bubble then comes with the header row.
      if (engine::GameObject* button = FindPart(scenes::kCharacterHeaderRow, "AutoUpgrade"))
        MakeBubble(type, 30, button);
      else StartCoroutine(BubbleWithRow(type, 30, scenes::kCharacterHeaderRow, "AutoUpgrade"), "BubbleWithRow");
      TutorialEnd(TutorialType::Part3, false);
      break;
    case TutorialType::Part4: {
      if (engine::GameObject* hero = FindPart(scenes::kEquipmentHeroRow))
        StartCoroutine(MoveCell(HeightOf(hero)), "MoveCell");
      MakeBubble(type, 40, Weapon.get());
      MakeBubble(type, 41, FindPart(scenes::kEquipmentRow, "MaterialBackground"));
      MakeBubble(type, 42, FindPart(scenes::kEquipmentRow, "MakeButton"));
      MakeBubble(type, 43, FindPart(scenes::kEquipmentRow, "MagicStoneMakeButton"));
      TutorialEnd(TutorialType::Part4, false);
      break;
    }
    case TutorialType::Part5:
      // The slid-away panel comes back with its button's turn.
      if (hidden && gm) gm->ClickHideTab();
      if (gm && gm->refs.TabObjects.size() > 1 && gm->refs.TabObjects[1].get()) {
        StartPlacement(Part5liveMove());
        m_ForcedTarget = gm->refs.TabObjects[1];
      } else {
        engine::log::Warning("tutorial: no character tab button for the forced touch; step skipped");
      }
      break;
    case TutorialType::Part6: StartForcedTouch(FindPart(scenes::kCharacterRow), &TutorialManager::Part6liveMove); break;
    case TutorialType::NextStage:
      if (engine::GameObject* button = FindPart(scenes::kNextStageButton))
        StartForcedTouch(button, &TutorialManager::NextStageMove);
      break;
    default: LevelUpStep(type); break;
  }
}

// The level-up chain's steps: the character tab shown, its list scrolled to the row, the
// forced touch on the row's upgrade button. The list goes from its rest height to where the
// row's top meets the view's top, whichever step came before (the chain skips rows when gold
// is short, and a row left out of view would put the window over nothing).
void TutorialManager::LevelUpStep(TutorialType type) {
  DataManager* dm = DataManager::instance();
  battle::GameMain* gm = battle::GameMain::Current();
  const int32_t t = ToInt(type);
  if (!dm || t < ToInt(TutorialType::Wave1LevelUp) || t > ToInt(TutorialType::Wave6LevelUp)) return;
  if (type == TutorialType::Wave1LevelUp) CharacterUpgradeType = t;
  // The rows are the character tab's: it is brought up whenever another tab is on show,
  // so that the window never stands over a row the player cannot see.
  if (gm && (dm->m_bHideFlag || dm->m_eActiveTabType != ActiveTabType::Character)) gm->ClickCharacterStatButton();
  const auto slot = static_cast<size_t>(t - ToInt(TutorialType::Wave1LevelUp));
  engine::GameObject* row = slot < dm->CharacterCellObjects.size() ? dm->CharacterCellObjects[slot].get() : nullptr;
  StartCoroutine(MoveCharacterCell(RowScroll(row)), "MoveCharacterCell");
  StartForcedTouch(row, &TutorialManager::Part6liveMove);
}

float TutorialManager::RowScroll(engine::GameObject* row) const {
  const engine::GameObject* list = CharacterTab.get();
  if (!row || !list || row->parent() != list || list->childCount() == 0) return 0;
  const engine::GameObject* header = list->FindChild(scenes::kCharacterHeaderRow);
  if (!header) header = list->GetChild(0);
  const auto top = [](const engine::GameObject* g) { return g->localPosition().y + HeightOf(g) * 0.5f; };
  return top(header) - top(row);
}

void TutorialManager::TutorialEnd(TutorialType type, bool rightNow) {
  engine::log::Debug("tutorial: step " + std::to_string(ToInt(type)) + " ends");
  switch (type) {
    case TutorialType::Part1:
      RemoveBubbles(0, 3, true);
      SetFlag(type);
      break;
    case TutorialType::Part2_1:
    case TutorialType::Part2_3: RemoveBubbles(20, 21, true); break;
    case TutorialType::Part2_2:
      RemoveBubbles(22, 22, true);
      SetFlag(type);
      break;
    case TutorialType::Part3:
      SetFlag(type);
      RemoveBubbles(30, 31, rightNow);
      break;
    case TutorialType::Part4:
      SetFlag(type);
      RemoveBubbles(40, 43, rightNow);
      break;
    case TutorialType::Part5:
    case TutorialType::NextStage: HideForceWindow(); break;
    case TutorialType::Part6:
      HideForceWindow();
      AdvanceLevelUpChain();
      break;
    default: break;
  }
}

// Each successful upgrade press moves the chain to the next row while gold covers that
// row's next level, and to the next-stage button as soon as it does not.
void TutorialManager::AdvanceLevelUpChain() {
  const int32_t t = CharacterUpgradeType;
  const int32_t first = ToInt(TutorialType::Wave1LevelUp), last = ToInt(TutorialType::Wave6LevelUp);
  if (t < first || t > last) return;
  if (t == last) {
    TutorialStart(TutorialType::NextStage);
    return;
  }
  CharacterUpgradeType = t + 1;
  // The stat of the row the next step points at: Hp, Def, CtPower, then the companions.
  static constexpr HeroStatType kNextStat[] = {HeroStatType::Hp, HeroStatType::Def, HeroStatType::CtPower,
                                               HeroStatType::SwordAtt, HeroStatType::Heal};
  const HeroStatType stat = kNextStat[t - first];
  const DataManager* dm = DataManager::instance();
  if (!dm || dm->m_nGold < dm->GetHeroStatToUpgradeCostData(stat, 0)) {
    TutorialStart(TutorialType::NextStage);
    CharacterUpgradeType = last;
  } else {
    TutorialStart(static_cast<TutorialType>(t + 1));
  }
}

engine::Routine TutorialManager::StoryCell() {
  engine::GameObject* row = nullptr;
  while (!(row = engine::GameObject::Find(scenes::kFirstStoryRow))) {
    // The first-wave bubbles may have gone before the story list was built: then there is
    // nothing more to show.
    if (const DataManager* dm = DataManager::instance(); dm && dm->m_bTutorialProgress[0]) co_return;
    co_await engine::NextFrame();
  }
  MakeBubble(TutorialType::Part1, 2, scenes::FindInTree(row, "MoveButton"));
  MakeBubble(TutorialType::Part1, 3, scenes::FindInTree(row, "ConditionBar"));
}

engine::Routine TutorialManager::BubbleWithRow(TutorialType step, int32_t index, const char* row, const char* part) {
  for (int frame = 0; frame < scenes::kRowWaitFrames; ++frame) {
    if (engine::GameObject* target = FindPart(row, part)) {
      // Made after its step ended: it goes after its time like the step's others.
      if (TutorialObject* bubble = MakeBubble(step, index, target)) {
        const DataManager* dm = DataManager::instance();
        if (const std::optional<size_t> flag = FlagOf(step); dm && flag && dm->m_bTutorialProgress[*flag])
          RemoveBubbles(index, index, false);
        (void)bubble;
      }
      co_return;
    }
    co_await engine::NextFrame();
  }
  engine::log::Warning("tutorial bubble " + std::to_string(index) + ": its row never came; not shown");
}

engine::Routine TutorialManager::LeftRightButton(TutorialType type) {
  float time = 0;
  while (true) {
    time += engine::Time::deltaTime();
    if (time >= scenes::kTouchHintTime) break;
    co_await engine::NextFrame();
  }
  if (TutorialManager* tm = instance()) tm->TutorialEnd(type, false);
}

QB_REGISTER_COMPONENT(TutorialManager) {
  r.Field("m_tObject", &TutorialManager::m_tObject);
  r.Field("ChaaracterY", &TutorialManager::ChaaracterY);
  r.Field("CharacterUpgradeType", &TutorialManager::CharacterUpgradeType);
}
