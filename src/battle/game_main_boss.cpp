// Boss mode: the state machine of a boss fight, its set-up and fight step, the boss itself,
// the boss warning (also for the strong monsters of normal waves), the loading curtains'
// opening and the heads-up boss button.
#include <cmath>
#include <memory>

#include "battle/background_manager.h"
#include "battle/game_main.h"
#include "battle/hero_object.h"
#include "data/common_header.h"
#include "data/data_manager.h"
#include "data/ports/fighters.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/saturate.h"
#include "engine/core/time.h"
#include "engine/templates/instantiate.h"
#include "engine/ui/format.h"
#include "framework/util/util.h"

using namespace DefineEnum;

namespace battle {

namespace {

constexpr float kCurtainExtraSeconds = 1.f;
constexpr float kWarningLeadSeconds = 0.5f, kWarningHoldSeconds = 1.f, kWarningTailSeconds = 0.5f;
constexpr int64_t kBossHp = 5'000'000;
// The boss's lines of the level-up notice; the notice shows its own texts in their place.
constexpr const char* kBossToastLine1 = "[i]Boss Level Up!![-]";
constexpr const char* kBossToastLine2 = "[i]보상 증가![-]";

std::string BossLevelText(int32_t step) { return "Boss Lv." + std::to_string(step + 1); }
std::string BoxText(int32_t step) { return "+" + std::to_string(step + 1); }

void LogBossEnd(const DataManager& dm, const char* how) {
  engine::log::Debug("battle: boss stage " + std::to_string(dm.BossStageIndex) + " " + how + " at step " +
                     std::to_string(dm.BossStageStep) + ", score " + std::to_string(dm.BossStageScore) + ", frame " +
                     std::to_string(engine::Time::frameCount()));
}

}  // namespace

DefineStruct::MonsterStat GameMain::BossStat(const DefineStruct::MonsterStat& base,
                                             const DefineStruct::WorldBossMonsterInfo& stage) {
  DefineStruct::MonsterStat s = base;
  const float grown = static_cast<float>(stage.nAtt) * 0.01f * static_cast<float>(base.nAtt);
  s.nAtt = engine::SaturateAdd(base.nAtt, engine::SaturateCast<int64_t>(grown));
  s.fAttSpeed = stage.fAttSpeed;
  s.fCoolTime = stage.fCoolTime;
  s.nHp = kBossHp;
  s.nCtp = stage.nCtp;
  s.nCt = stage.nCt;
  s.nDex = stage.nDex;
  s.nMove = stage.nMove;
  s.nMoveAniSpeed = stage.nMoveAniSpeed;
  s.fMonsterScale = stage.fMonsterScale;
  s.strPrefabName = stage.strPrefabName;
  s.strPrefabSkinName = stage.strPrefabSkinName;
  s.strMissilePrefabName = stage.strMissilePrefabName;
  return s;
}

int64_t GameMain::GrownBossAttack(int64_t att, float stepAttack) {
  return engine::SaturateAdd(att, engine::SaturateCast<int64_t>(stepAttack * static_cast<float>(att)));
}

bool GameMain::CurtainDelayPassed() const {
  const engine::ui::TweenPosition* curtain = refs.LoadingTweenPos[0].get();
  const float curtainTime = curtain ? curtain->duration : 0.f;
  return Now() - loadingTime > curtainTime + kCurtainExtraSeconds;
}

void GameMain::OpenCurtains() {
  ArmCurtains();
  for (const auto& curtain : refs.LoadingTweenPos)
    if (engine::ui::TweenPosition* tween = curtain.get()) tween->PlayReverse();
}

void GameMain::BossUpdate() {
  switch (DM->m_eGameState) {
    case GameState::LoadingFadeIn:
      if (CurtainDelayPassed()) DM->m_eGameState = GameState::INIT;
      break;
    case GameState::INIT:
      if (CurtainDelayPassed()) BossStageSetUp();
      break;
    case GameState::LoadingFadeOut:
      OpenCurtains();
      DM->m_eGameState = GameState::PLAY;
      loadingTime = Now();
      for (const ObjectRef* button : {&refs.RevivalToAdButton, &refs.RevivalToMagicStoneButton, &refs.FreeRevivalButton,
                                      &refs.PrevWaveButton, &refs.AutoButton, &refs.AutoButton2, &refs.NextWaveButton,
                                      &refs.AutoNextWave})
        Show(*button, false);
      Show(refs.BossBottomUI, true);
      break;
    case GameState::PLAY: BossFightStep(); break;
    case GameState::WINCEREMONY:
      LogBossEnd(*DM, "won");
      DM->m_eGameState = GameState::WINCEREMONING;
      DM->BossClearFlag = true;
      StartWaveClearAnimation(false);
      break;
    case GameState::LOSECEREMONY:
      LogBossEnd(*DM, "lost");
      DM->m_eGameState = GameState::Result;
      break;
    case GameState::Result:
      // A result refused by a busy popup stack is asked for again on the next frame.
      if (!services.popups || services.popups->IsActivePopup(PopupType::BossResultPopup) ||
          services.popups->CreatePopup(PopupType::BossResultPopup, PopupAddType::Overlap))
        DM->m_eGameState = GameState::NONE;
      break;
    case GameState::NONE:
      // After the result the boss stage list decides what comes next; a list refused by a
      // busy popup stack would leave the player here with nothing to press, so it is asked
      // for again until it opens.
      if (services.popups && services.popups->PopupOpenCount() == 0)
        services.popups->CreatePopup(PopupType::BossStagePopup, PopupAddType::Overlap);
      break;
    case GameState::END: DM->m_eGameState = GameState::PLAY; break;
    default: break;
  }
}

void GameMain::BossStageSetUp() {
  DM->GameResetDataInit();
  // Each boss stage fights in its own world's scenery; the waves' set-up brings theirs back.
  if (BackgroundManager* background = BM.get()) background->ChangeBackground(DM->BossStageIndex);
  BossModeMonsterCreate();
  DM->CoinAllDelete();
  DM->ItemAllDelete();
  for (const ObjectRef& group : refs.NormalUIParent) Show(group, false);
  StopCoroutine("TitlePlay");
  if (engine::ui::Label* title = refs.m_WaveTitle.get()) title->gameObject()->SetActive(false);
  DM->BossClearFlag = false;
  DM->m_eGameState = GameState::LoadingFadeOut;

  BossScore = 0;
  loadingTime = Now();
  SetLabel(refs.boss.BossBottomUIScoreLabel, "0");
  bossStagePlayTime = 0.f;
  DM->BossStageStep = 0;
  bossPlayBackupTime = 0.f;
  SetLabel(refs.boss.BossBottomUITitleLabel, BossLevelText(0));
  bossStageUpStepLimitTime = DM->GetBossStageUpStepTime();
  SetLabel(refs.boss.BossBottomUIBoxLabel, BoxText(0));
  if (engine::GameObject* chest = TreasureBackupObject.get()) engine::GameObject::Destroy(chest);
  TreasureBackupObject.reset();
}

void GameMain::BossFightStep() {
  if (DM->BossStageScore != BossScore) {
    BossScore = DM->BossStageScore;
    SetLabel(refs.boss.BossBottomUIScoreLabel, engine::ui::Format(GoldFormat, BossScore));
  }
  const HeroObject* hero = Hero.get();
  const bool heroAlive = hero && hero->stat().HP() >= 1;
  if (heroAlive) {
    const float p = (bossStagePlayTime - bossPlayBackupTime) /
                    (static_cast<float>(bossStageUpStepLimitTime) - bossPlayBackupTime);
    SetLabel(refs.boss.BossBottomUIPercentLabel, engine::ui::Format("{0:#,##0.00}%", p * 100.f));
    if (engine::GameObject* bar = refs.boss.BossBottomUIPercentSprite.get()) bar->SetLocalScale({p, 1, 1});
  }
  if (heroAlive && bossStagePlayTime >= static_cast<float>(bossStageUpStepLimitTime)) {
    DM->BossStageStep += 1;
    SetLabel(refs.boss.BossBottomUIBoxLabel, BoxText(DM->BossStageStep));
    bossPlayBackupTime = bossStagePlayTime;
    if (DM->BossStageStep >= CommonHeader::BossClearWave) {
      if (!DM->MonsterManager.empty())
        if (const std::shared_ptr<data::IMonster> boss = DM->MonsterManager.front().lock())
          boss->Stat().SetCharacterState(CharacterState::DYING);
      DM->m_eGameState = GameState::WINCEREMONY;
      return;
    }
    bossStageUpStepLimitTime = DM->GetBossStageUpStepTime();
    engine::log::Debug("battle: boss step " + std::to_string(DM->BossStageStep) + " at frame " +
                       std::to_string(engine::Time::frameCount()));
    SetLabel(refs.boss.BossBottomUITitleLabel, BossLevelText(DM->BossStageStep));
    if (services.popups) services.popups->CreateBossToast(kBossToastLine1, kBossToastLine2);
    if (const std::shared_ptr<data::IMonster> boss = BossMonsterObject.lock())
      boss->Stat().SetAtt(GrownBossAttack(boss->Stat().Att(), DM->GetBossStageUpStepAttack()));
  }
  if (DM->m_eGameTouchType == GameTouchType::Push) {
    if (DM->m_eGameTouchState == GameTouchState::Attack) AttackTouchProcess();
    else if (DM->m_eGameTouchState == GameTouchState::Heal) HealTouchProcess();
  }
}

void GameMain::BossModeMonsterCreate() {
  const DefineStruct::MonsterStat base = DM->GetBossMonsterBasicStat();
  const DefineStruct::WorldBossMonsterInfo stage = DM->GetBossMonsterStat();
  const DefineStruct::MonsterStat stat = BossStat(base, stage);
  BossMonsterObject.reset();
  if (!services.templates) return;
  services.templates->BossGameStartLoadMonsterObject(base.nIndex, stage.strPrefabName);
  const auto templ = services.templates->GetMonsterObject(base.nIndex);
  engine::GameObject* obj = templ ? engine::templates::Instantiate(*templ, engine::Vec3{0, 0, 5},
                                                                   gameObject()->localEulerAngles(),
                                                                   refs.CharacterParent.get())
                                  : nullptr;
  data::IMonster* monster = obj ? obj->GetComponent<data::IMonster>() : nullptr;
  if (!monster) {
    // Without its boss the fight could never end: it is lost at once.
    if (obj) engine::GameObject::Destroy(obj);
    engine::log::Warning("battle: boss stage " + std::to_string(DM->BossStageIndex) + " has no boss (template '" +
                         stage.strPrefabName + "')");
    DM->m_eGameResultType = GameResultType::LOSE;
    DM->m_eGameState = GameState::LOSECEREMONY;
    return;
  }
  obj->SetLocalPosition({0, 0, 5});
  monster->SetUnitCreateNumber(DM->m_nMonsterCreatedIndex);
  Util::instance()->setPosition(obj, {800.f, 700.f, obj->localPosition().z});
  monster->SetBossMonsterFlag(true);
  StartCoroutine(BossSpriteReset(), "BossSpriteReset");
  monster->BossSpriteOn();
  Util::instance()->setScale(obj, {stage.fMonsterScale, stage.fMonsterScale, 1.f});
  monster->SetUpStat(stat);
  const std::shared_ptr<data::IMonster> shared(dynamic_cast<engine::Component&>(*monster).shared_from_this(), monster);
  DM->MonsterManager.push_back(shared);
  BossMonsterObject = shared;
  DM->m_nMonsterCreatedIndex = engine::SaturateAdd32(DM->m_nMonsterCreatedIndex, 1);
  DM->m_nWaveInMaxMonsterCount = engine::SaturateAdd32(DM->m_nWaveInMaxMonsterCount, 1);
}

engine::Routine GameMain::BossSpriteReset() {
  float start = Now();
  while (!(Now() - start > kWarningLeadSeconds / DM->GameSpeed)) co_await engine::NextFrame();
  DM->GamePause(false);
  DM->GamePause(true);
  engine::ui::TweenPosition* first = refs.boss.m_TweenBossSprite1.get();
  for (const auto& [sprite, tween] : {std::pair{refs.boss.m_TransformBossSprite1.get(), first},
                                      std::pair{refs.boss.m_TransformBossSprite2.get(), refs.boss.m_TweenBossSprite2.get()}}) {
    if (!sprite || !tween) continue;
    const engine::Vec3 at = sprite->localPosition();
    tween->from = {at.x, at.y, 0};
    tween->to = {-at.x, at.y, 0};
    if (first && tween != first) tween->duration = first->duration;
    tween->PlayForward();
  }
  start = Now();
  while (!(Now() - start > kWarningHoldSeconds)) co_await engine::NextFrame();
  DM->GamePause(false);
  start = Now();
  while (!(Now() - start > kWarningTailSeconds)) co_await engine::NextFrame();
  BossReset();
}

void GameMain::BossReset() {
  for (engine::ui::TweenPosition* tween : {refs.boss.m_TweenBossSprite1.get(), refs.boss.m_TweenBossSprite2.get()})
    if (tween) {
      tween->ResetToBeginning();
      tween->SetEnabled(false);
    }
}

engine::Routine GameMain::FadeOutLoadingPage() {
  co_await engine::WaitForSeconds(1.0);
  OpenCurtains();
}

void GameMain::ClickBossStageButton() {
  PlaySound(OrvSound::eSound::ButtonClick);
  if (DM->m_nLastPlayWave > 20) {
    OpenPopup(PopupType::BossStagePopup);
    return;
  }
  if (services.popups) services.popups->CreateToast(Text("BossLockText"));
}

}  // namespace battle
