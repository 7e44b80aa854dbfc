// The battle controller's creation step, first step and the calls the game-state object
// makes on it.
#include "battle/game_main.h"

#include <string>

#include "battle/drops/drop_factory.h"
#include "battle/hero_object.h"
#include "data/common_header.h"
#include "data/data_manager.h"
#include "data/ledger_log.h"
#include "data/save/save_loader.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics2d.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/templates/instantiate.h"
#include "engine/templates/template_cache.h"
#include "engine/ui/button.h"
#include "engine/ui/format.h"
#include "framework/util/util.h"

using namespace DefineEnum;

namespace battle {

namespace {

engine::Handle<GameMain>& CurrentController() {
  static engine::Handle<GameMain> current;
  return current;
}

// Labels of the interface toolkit, for the counters the game-state object writes.
class ToolkitLabelWriter : public data::ILabelWriter {
 public:
  void SetLabelText(engine::GameObject& label, std::string_view text) override {
    if (auto* l = label.GetComponent<engine::ui::Label>()) l->SetText(std::string(text));
  }
};

// Awake pairs these keys with refs.BuffButtonLabel by index, so the order here decides which
// button gets which text.
constexpr std::array<const char*, kBuffButtonCount> kBuffButtonKeys{
    "buffButtonLabel_AutoSkill", "buffButtonLabel_AutoFairyAttack", "buffButtonLabel_AutoFairyHeal",
    "buffButtonLabel_GameSpeed", "buffButtonLabel_Gold2X"};

// The comeback limit (60 s) and the day below (86,400 s) are turned into ticks because the dates
// are compared in ticks.
constexpr int64_t kComebackTicks = 60 * OrvModel::kTicksPerSecond;
constexpr float kBannerDelay = 1.5f;
constexpr int64_t kTicksPerDay = 86'400 * OrvModel::kTicksPerSecond;

}  // namespace

// Must run before Awake, which reads refs and services straight away. Both arguments come by value
// and are moved into the members.
void GameMain::Bind(MainSceneRefs sceneRefs, BattleServices battleServices) {
  refs = std::move(sceneRefs);
  services = std::move(battleServices);
}

GameMain* GameMain::Current() { return CurrentController().get(); }

// Links the state object's ports to this controller first, then loads the tables and the save, and
// after that sets up what follows from them: skill buttons, hero, labels and sound. The two early
// returns leave the rest undone, and Start tests for the same two cases.
void GameMain::Awake() {
  CurrentController() = engine::MakeHandle(this);
  engine::Time::SetTargetFrameRate(60);

  DM = DataManager::instance();
  if (!DM) return;
  // One shared pointer to this object is cast to the several port interfaces, so those ports reach
  // the same controller.
  const auto self = std::static_pointer_cast<GameMain>(shared_from_this());
  DM->GM = std::static_pointer_cast<data::IBattleController>(self);
  DM->UpgradePorts.fairyStage = std::static_pointer_cast<data::IFairyStage>(self);
  DM->UpgradePorts.skillButtons = std::static_pointer_cast<data::ISkillButtons>(self);
  DM->StatsPorts.hud = std::static_pointer_cast<data::IBattleHud>(self);
  // The port can expire, so it does not own the writer; m_labelWriter keeps it alive. A writer
  // that is already linked stays.
  if (DM->StatsPorts.labels.expired()) {
    m_labelWriter = std::make_shared<ToolkitLabelWriter>();
    DM->StatsPorts.labels = m_labelWriter;
  }
  DM->ProgressPorts.hud = std::static_pointer_cast<data::IProgressHud>(self);
  // The developer panel's shortcuts exist only with the installation's developer setting.
  if (data::DeveloperModeEnabled()) DM->ProgressPorts.developer = std::static_pointer_cast<data::IDeveloperTools>(self);
  else DM->ProgressPorts.developer.reset();
  // The cast gives null when there is no sound service or it is not an ISoundPlayer; the port then
  // keeps what it had.
  if (auto player = std::dynamic_pointer_cast<data::ISoundPlayer>(services.sounds)) DM->BattlePorts.sound = player;
  if (DM->ProgressPorts.texts.expired()) DM->ProgressPorts.texts = services.progressTexts;
  if (DM->ProgressPorts.popups.expired()) DM->ProgressPorts.popups = services.rewardPopups;
  // The treasure popup's rewarded video.
  if (DM->PlatformPorts.ads.expired()) DM->PlatformPorts.ads = services.ads;

  for (int i = 0; i < kNewButtonCount; ++i)
    DM->NewButtonObject[static_cast<size_t>(i)] = refs.NewButton[static_cast<size_t>(i)];
  Show(refs.HealerBackgroundEffect, false);
  Show(refs.AttackerBackgroundEffect, false);

  if (services.templates) services.templates->GeneralResourceLoad();
  // On failure startFailure is set and creation ends here, with no hero made and no callbacks
  // registered.
  if (!LoadTablesAndSave()) return;

  SkillButtonInitialize();
  ResumeSkills();
  DM->FairyAbilityInitialize();
  DM->AchievementInitialize();
  DM->CoinParent = refs.MainCoinParent;

  // The state object outlives this scene, so the callback holds a handle instead of a bare pointer
  // and does nothing once the controller is gone. The id is kept so that OnDestroy can remove the
  // entry.
  m_skillRefreshId = DM->SkillButtonRefreshCallback.Add([h = engine::MakeHandle(this)] {
    if (GameMain* gm = h.get()) gm->SkillButtonInitialize();
  });
  m_waveButtonId = DM->WaveButtonCallback.Add([h = engine::MakeHandle(this)] {
    if (GameMain* gm = h.get()) gm->WaveButton();
  });

  CreateHero();
  SubscribeFairyListeners();
  Util::instance()->setPosition(refs.AttackerFairy.get(), {50.f, 880.f, -1.f});
  Util::instance()->setPosition(refs.HealerFairy.get(), {120.f, 1000.f, 0.f});

  DM->LocalTime = 0.f;
  for (const LabelRef* counter : {&refs.m_GoldCountLabel, &refs.m_MagicStoneCountLabel, &refs.m_WaveCountLabel})
    SetLabel(*counter, "0");
  DM->CountUILabel[ToInt(GameCountUIType::GOLD)] =
      ObjectRef(refs.m_GoldCountLabel ? refs.m_GoldCountLabel->gameObject() : nullptr);
  DM->CountUILabel[ToInt(GameCountUIType::MAGICSTONE)] =
      ObjectRef(refs.m_MagicStoneCountLabel ? refs.m_MagicStoneCountLabel->gameObject() : nullptr);
  DM->CountUILabel[ToInt(GameCountUIType::WAVE)] =
      ObjectRef(refs.m_WaveCountLabel ? refs.m_WaveCountLabel->gameObject() : nullptr);
  DM->StoryGrid = refs.StoryGrid;
  DM->AchievementGrid = refs.AchievementGrid;
  DM->SkillGrid = refs.SkillGrid;

  m_fDataSaveTime = Now();
  HeroDeathAfterLiveNowTime = 0.f;
  SetUpPhysicsLayers();

  for (int i = 0; i < kBuffButtonCount; ++i) {
    const LabelRef& label = refs.BuffButtonLabel[static_cast<size_t>(i)];
    SetLabel(label, Text(kBuffButtonKeys[static_cast<size_t>(i)]));
    if (label && services.texts) services.texts->SetFont(*label);
  }
  if (auto anim = FairyAnimation(FairyType::Attaker).get()) {
    anim->SetAnimation(0, "running", true);
    anim->timeScale = 3.f;
  }
  if (auto anim = FairyAnimation(FairyType::Healer).get()) {
    anim->SetAnimation(0, "running", true);
    anim->timeScale = 2.f;
  }
  for (const ObjectRef& tab : refs.TabObjects) Show(tab, true);
  if (DM->m_nMagicStone == 0) Show(refs.PosionButtonX, true);
  Show(refs.AchievementPop, false);
  // The tab panel and the banner start afresh with the scene; the state object outlives it.
  DM->m_bHideFlag = false;
  DM->AchievementPopFlag = false;

  if (services.sounds) {
    services.sounds->Initialize();
    services.sounds->PlayBGM(MusicOfWave(DM->m_nNowWave));
  }
  if (services.effects) services.effects->EffectInitialize();
  SetLabel(refs.NextWaveLabel, Text("NextWaveLabel"));
}

// Order matters: the factory comes before the reset that makes the pools, the tables before the
// save, and the story bonus and skill set-up last. Returns false with startFailure set when the
// tables or the text check report errors.
bool GameMain::LoadTablesAndSave() {
  // The full reset makes the coin and missile pools on the scene's layers.
  if (DM->StatsPorts.poolFactory.expired()) {
    auto drops = std::make_shared<DropFactory>(refs.CharacterParent, refs.UICoinParent, refs.Grounds);
    m_poolFactory = drops;
    DM->StatsPorts.poolFactory = drops;
    if (DM->BattlePorts.pickUps.expired()) DM->BattlePorts.pickUps = drops;
  }
  DM->CoinParent = refs.MainCoinParent;
  DM->DataAllReset();
  data::TableLoadResult tables =
      DM->LocalDataRead([](const std::string& path) { return engine::Resources::LoadBytes(path); });
  // Nor on texts that cannot carry it: a game without words is no game either.
  if (services.texts)
    for (const data::TableLoadError& e : services.texts->CheckTextTable().errors) tables.errors.push_back(e);
  if (!tables.ok()) {
    // Never play on half a table: drop what was read and stop here.
    DM->ClearTables();
    // Start and OnApplicationQuit test this value, so a failed start neither begins a wave nor
    // writes the save file.
    startFailure = StartFailure{"The game data could not be read:\n" + tables.ToString()};
    engine::log::Error(startFailure->strMessage);
    if (engine::ui::Label* label = refs.ErrorLabel.get()) {
      label->SetText(startFailure->strMessage);
      label->gameObject()->SetActive(true);
    }
    SetEnabled(false);
    return false;
  }
  // Reached only when the tables were read without errors, so a failed start leaves the save
  // unread.
  DM->ReadDataFile();
  DM->SetStoryGoldBonus();
  DM->SetSkillInitialize();
  return true;
}

// Instantiates the hero under the character layer, attaches the gauge bar and makes the speech
// bubble, then hands the hero to the state object. Without a hero it logs and returns, leaving
// HeroManager as it was; a missing bar or bubble template is passed over.
void GameMain::CreateHero() {
  engine::GameObject* hero = nullptr;
  if (auto t = engine::templates::TemplateCache::Load(refs.HeroTemplate))
    hero = engine::templates::Instantiate(*t, refs.CharacterParent.get());
  if (!hero) {
    engine::log::Error("battle: no hero template \"" + refs.HeroTemplate + "\"");
    return;
  }
  const engine::Vec2 at = DM->HeroCurrentPosition[0];
  Util::instance()->setPosition(hero, {at.x, at.y, hero->localPosition().z});
  Util::instance()->setScale(hero, {1.f, 1.f, 1.f});
  HeroObject* heroObject = hero->GetComponent<HeroObject>();
  // A template that does not name HeroObject still gets one, so the code below can rely on
  // heroObject.
  if (!heroObject) heroObject = hero->AddComponent<HeroObject>();
  Hero = engine::MakeHandle(heroObject);

  if (auto bar = engine::templates::TemplateCache::Load(refs.HpBar)) {
    engine::GameObject* gauge = engine::templates::Instantiate(*bar, engine::Vec3{0, 0, 10}, {}, refs.GaugePanel.get());
    // A local position puts the bar at the panel's own origin, wherever the panel stands, with
    // depth 10.
    gauge->SetLocalPosition({0, 0, 10});
    Util::instance()->setScale(gauge, {0.3f, 0.3f, 1.f});
    heroObject->SetGaugeBar(gauge);
  }
  if (auto bubble = engine::templates::TemplateCache::Load(refs.heroSpeechBubble)) {
    engine::GameObject* b = engine::templates::Instantiate(*bubble, engine::Vec3{0, 0, 10}, {}, refs.GaugePanel.get());
    b->SetLocalPosition({0, 0, 10});
    Util::instance()->setScale(b, {0.3f, 0.3f, 1.f});
    SpeechBubble = engine::MakeHandle(b);
  }

  // The list outlives the scene, so a hero of an earlier scene would otherwise stay in front of
  // the new one.
  DM->HeroManager.clear();
  // shared_from_this gives a pointer to a base type, so it is cast down to HeroObject before it is
  // cast to IHero.
  DM->HeroManager.push_back(
      std::static_pointer_cast<data::IHero>(std::static_pointer_cast<HeroObject>(heroObject->shared_from_this())));
}

void GameMain::SetUpPhysicsLayers() {
  const int coin = engine::Layers::NameToLayer("Coin");
  const int monster = engine::Layers::NameToLayer("Monster");
  const int ui = engine::Layers::NameToLayer("UI");
  engine::Physics2D::IgnoreLayerCollision(coin, monster, true);
  engine::Physics2D::IgnoreLayerCollision(coin, coin, true);
  engine::Physics2D::IgnoreLayerCollision(ui, ui, true);
}

void GameMain::Start() {
  if (!DM || startFailure) return;
  WaveInit(true);
  // Set after WaveInit, so these values replace whatever the wave set-up left.
  DM->m_eGameState = GameState::NONE;
  DM->m_eGameResultType = GameResultType::WIN;

  ShowStartPanel();
  DM->BuffItemActiveInitialize();
  StartSideRoutines();
  if (DM->PlayRewardAllCompleteFlag) {
    SetLabel(refs.PlayRewardTimeLabel, Text("PlayRewardText"));
    Show(refs.PlayRewardBackLight, true);
  }
  if (!DM->m_bTutorialProgress[ToInt(TutorialType::Part1)] && services.tutorial)
    services.tutorial->TutorialStart(TutorialType::Part1);

  // The first play grants 50,000 gold and reports it to the ledger before adding it. Clearing the
  // flag sends later starts down the other branch, where an interstitial is requested unless
  // PurchaseFlag is set.
  if (DM->m_bFirstPlayFlag) {
    StartWelcome(true);
    DM->m_bFirstPlayFlag = false;
    constexpr int64_t kWelcomeGold = 50000;
    data::ledger::GoldGranted(kWelcomeGold);
    DM->StoreAndAchievAddGold(kWelcomeGold);
  } else {
    StartWelcome(false);
    if (!DM->PurchaseFlag && services.ads) {
      services.ads->SetInterstitialFlag(true);
      services.ads->InterstitialShow();
    }
  }

  if (services.popups) services.popups->PopupSetting();
  GameTextSetting();
  if (services.indicator) services.indicator->SetIndicator(false);
  ClickCharacterStatButton();

  // Without a synchronised clock now is empty, so the button stays hidden and the flag is cleared
  // as well. With one, 59 s since ServerRealTime is too short and 60 s is enough.
  const auto now = NetworkNow();
  const bool comeback = DM->ComebackRewardFlag && now && now->Ticks - DM->ServerRealTime.Ticks >= kComebackTicks;
  Show(refs.ComebackGoldButton, comeback);
  if (!comeback) DM->ComebackRewardFlag = false;

  // The bracketed codes colour the text, red at or above the cap and black below it: 5 tickets
  // with a cap of 5 give "[FF0000]x5[-]".
  const int32_t tickets = DM->BossTicket;
  SetBossStageTicketLabel(std::string(tickets >= DM->GetTicketCap() ? "[FF0000]x" : "[000000]x") +
                          std::to_string(tickets) + "[-]");
  ShowTouchHints(false, false);

  ArmCurtains();
  Util::instance()->WaitAfterCallback(kBannerDelay, this, [h = engine::MakeHandle(this)] {
    if (GameMain* gm = h.get()) gm->callbackBanner();
  });
  if (services.ads) services.ads->ChangeBottomBannerState(false);
  if (services.offerwall) services.offerwall->Init();
  SetFactoryDay();
}

void GameMain::ShowStartPanel() {
  Show(refs.AutoButton, true);
  // Integer division picks the ten-wave group: wave 37 asks for group 3.
  const int32_t percent = DM->GetStoryMissionPercent(DM->m_nNowWave / 10);
  const std::string mission = engine::ui::Format(Text("NextButtonLabel2"), percent);
  SetLabel(refs.NextButtonLabel2, mission);
  SetLabel(refs.AutoButtonLabel2, mission);
  if (DM->m_nLastPlayWave >= 21) {
    Show(refs.NextWaveButton, true);
    Show(refs.AutoButton2, false);
    SetNextButtonSprite("ui_hud_2");
    Show(refs.AutoCheckSprite, false);
    Show(refs.AutoNextWaveSprite, false);
  } else {
    Show(refs.AutoButton, false);
    Show(refs.AutoButton2, true);
  }
}

void GameMain::SetFactoryDay() {
  // An unsynchronised clock reads year 1: any saved day differs from it, so a start after a
  // synchronised one would hand out ten claims again. The day waits for a real time.
  if (!DataManager::NetworkClock().IsLoaded()) return;
  const OrvModel::DateTime now = DataManager::NetworkClock().CurrentTime();
  // Dropping the remainder gives midnight: 15:30 becomes 00:00 of the same day.
  const int64_t today = now.Ticks - now.Ticks % kTicksPerDay;
  // Both sides are cut to whole days, so another start on the same day leaves the remaining claims
  // as they are.
  if (DM->FreeHeartFactoryDate.Ticks - DM->FreeHeartFactoryDate.Ticks % kTicksPerDay == today) return;
  DM->FreeHeartFactoryDate = OrvModel::DateTime{today};
  // The wait counts from midnight, not from now, so on a first start at 15:30 a 60 s wait has
  // already run out.
  DM->FreeHeartFactoryWaitDate =
      OrvModel::DateTime{today + CommonHeader::FreeHeartFactoryRemainTime * OrvModel::kTicksPerSecond};
  DM->sFreeHeartFactoryTodayCount = CommonHeader::FreeHeartFactoryDailyMaxCount;
}

void GameMain::OnDestroy() {
  if (DM) {
    // The callback lists belong to the state object, which outlives the scene, so entries left
    // there would pile up from scene to scene.
    DM->SkillButtonRefreshCallback.Remove(m_skillRefreshId);
    DM->WaveButtonCallback.Remove(m_waveButtonId);
  }
}

void GameMain::OnApplicationQuit() {
  // A battle that never started has nothing of its own to keep.
  if (!DM || startFailure) return;
  // Must come before the save, or loot still in flight would be missing from the file.
  DM->SettleLootInFlight();
  DM->SaveDataFile();
}

// ---- data::IBattleController ----

void GameMain::SetHeldButtonSprite(std::string_view spriteName) { SetHeldButtonSprites(spriteName, spriteName); }

// A missing sprite is skipped. The button has a normal sprite of its own, so it is changed
// together with the shown one; otherwise the two would differ.
void GameMain::SetHeldButtonSprites(std::string_view healSprite, std::string_view attackSprite) {
  const auto apply = [](const SpriteRef& sprite, std::string_view name) {
    engine::ui::Sprite* s = sprite.get();
    if (!s) return;
    s->SetSpriteName(std::string(name));
    if (auto* button = s->gameObject()->GetComponent<engine::ui::Button>()) button->SetNormalSprite(std::string(name));
  };
  apply(refs.HealButtonSprite, healSprite);
  apply(refs.AttackButtonSprite, attackSprite);
}

std::vector<engine::Collider2D*> GameMain::GroundCollider2D() {
  std::vector<engine::Collider2D*> grounds;
  // A missing ground adds a null entry, so the result keeps the length and order of refs.Grounds
  // and callers must expect nulls.
  for (const ObjectRef& ground : refs.Grounds)
    grounds.push_back(ground ? ground->GetComponent<engine::Collider2D>() : nullptr);
  return grounds;
}

void GameMain::SetBossStageTicketLabel(std::string_view text) {
  SetLabel(refs.BossStageTicketLabel, std::string(text));
}

// ---- data::IFairyStage, data::ISkillButtons, data::IBattleHud ----

engine::Handle<engine::SkeletonAnimation> GameMain::FairyAnimation(FairyType type) {
  // A type other than Healer selects the attacker fairy. A missing fairy gives a handle made from
  // null, so callers test it before use.
  const ObjectRef& fairy = type == FairyType::Healer ? refs.HealerFairy : refs.AttackerFairy;
  return engine::MakeHandle(fairy ? fairy->GetComponentInChildren<engine::SkeletonAnimation>(true) : nullptr);
}

engine::Handle<engine::GameObject> GameMain::FairyBackgroundEffect(FairyType type) {
  return type == FairyType::Healer ? refs.HealerBackgroundEffect : refs.AttackerBackgroundEffect;
}

bool GameMain::isSkillButtonActiveAndEnabled(int32_t skill) const {
  if (skill < 0 || skill >= kSkillButtonCount) return false;
  const engine::GameObject* button = refs.SkillButtonObject[static_cast<size_t>(skill)].get();
  return button && button->activeInHierarchy();
}

void GameMain::ShowPosionButtonX(bool shown) { Show(refs.PosionButtonX, shown); }

// ---- Helpers ----

std::string GameMain::Text(std::string_view key) const {
  // Without a text service the result is empty, so labels go blank instead of showing the key.
  return services.texts ? services.texts->GetText(key) : std::string();
}

void GameMain::SetLabel(const LabelRef& label, const std::string& text) const {
  if (engine::ui::Label* l = label.get()) l->SetText(text);
}

void GameMain::PlaySound(OrvSound::eSound sound, float volume) const {
  if (services.sounds) services.sounds->PlaySound(OrvSound::ToIndex(sound), false, volume, 1.f);
}

// Real time, so it runs on while game time is paused or sped up.
float GameMain::Now() const { return static_cast<float>(engine::Time::realtimeSinceStartup()); }

}  // namespace battle
