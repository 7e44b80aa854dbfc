// The set-up of each wave, the wave-based feature unlocks and the skill-button names.
#include "battle/game_main.h"

#include "battle/background_manager.h"

#include "data/common_header.h"
#include "data/data_manager.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/ui/widget.h"

using namespace DefineEnum;

namespace battle {

namespace {

// Entries of the unlock table by what their lock does once reached.
enum class UnlockKind { ShowObject, Nothing, HideLock, HideLockBehindTabs, HideBossLock };

constexpr std::array<UnlockKind, kWaveLockCount> kUnlockKinds{
    UnlockKind::ShowObject,         UnlockKind::Nothing,
    UnlockKind::HideLock,           UnlockKind::HideLock,
    UnlockKind::HideLock,           UnlockKind::HideLockBehindTabs,
    UnlockKind::HideLockBehindTabs, UnlockKind::HideLock,
    UnlockKind::HideLock,           UnlockKind::HideLockBehindTabs,
    UnlockKind::HideLockBehindTabs, UnlockKind::HideBossLock};

constexpr float kFlowHeroSeconds = 1.8f;
constexpr float kFlowHeroY = -15.04f;

}  // namespace

int32_t GameMain::WorldOfWave(int32_t wave) { return (data::WaveTableWave(wave) - 1) / 100 + 1; }

int32_t GameMain::MusicOfWave(int32_t wave) {
  return OrvSound::ToIndex(wave < 499 ? OrvSound::eSound::GameBGM : OrvSound::eSound::GameBGM2);
}

void GameMain::WaveInit(bool FirstFlag) {
  DM->GameResetDataInit();
  DM->GameHeroDataInit(false);
  DM->GameUICountLabelInit();
  DM->Storyinitialize();
  if (services.menus) services.menus->StoryTabAddList();
  DM->EquipmentInitialize();
  DM->PlayRewardInitialize();

  const int32_t world = WorldOfWave(DM->m_nNowWave);
  if (BackgroundManager* background = BM.get()) background->ChangeBackground(world);
  if (DM->eGameMode == GameMode::Single) DM->m_eGameState = GameState::PLAY;
  DM->AttackHealActiveSetting(!FirstFlag);
  WorldNumber = world;
  DM->m_bStoryShowFlag = false;
  HeroDeathAfterLiveNowTime = 0.f;
  DM->m_fWaveStartTime = 0.f;
  m_vRowHandled.assign(DM->vGameWaveData.size(), false);
  m_nFirstOpenRow = 0;

  // Progress map: the map hero runs to the wave's place among the hundred.
  if (engine::GameObject* flow = refs.FlowHero.get()) {
    const float width = refs.StandardWidget ? static_cast<float>(refs.StandardWidget->width()) : 0.f;
    const int32_t r = DM->m_nNowWave % 100;
    const float target = r == 0   ? width
                         : r == 1 ? 0.f
                                  : static_cast<float>(r) / (CommonHeader::StoryGap * 10.0f) * width;
    if (auto* anim = flow->GetComponentInChildren<engine::SkeletonAnimation>(true)) {
      anim->SetAnimation(0, "run", true);
      anim->timeScale = 1.f;
    }
    const engine::Vec3 from = flow->localPosition();
    if (from.x > target) flow->SetLocalEulerAngles({0, 180, 0});
    StopCoroutine("MoveFlowHero");
    StartCoroutine(MoveFlowHero(from, {target, kFlowHeroY, 0}, kFlowHeroSeconds), "MoveFlowHero");
  }

  RevivalButtonClickFlag = false;
  if (DM->GetFairyAbility(FairyType::Healer, FairyAbilityType::AutoHeal) != 0.f) {
    AutoHealTime = 0.1f;
    AutoHealFlag = true;
  }
  if (DM->GetFairyAbility(FairyType::Attaker, FairyAbilityType::AutoAttack) != 0.f) {
    AutoAttackTime = 0.01f;
    AutoAttackFlag = true;
  }
  Show(refs.PosionDiscountObject, false);
  SetLabel(refs.PosionLabel, "x3");
  WaveLimitProcess(FirstFlag);
  if (services.sounds) services.sounds->PlayBGM(MusicOfWave(DM->m_nNowWave));
  if (services.templates) services.templates->GameStartMonsterObjectInitialize();
  DM->UseMonsterSkeletonDataLoad();

  if (DM->m_nLastPlayWave <= 5) {
    const std::string hint = Text(DM->m_nLastPlayWave % 2 == 1 ? "Tutorial_Part2_1_2" : "Tutorial_Part112_1_2");
    for (const LabelRef& label : refs.RightTouchLabel) SetLabel(label, hint);
    ShowTouchHints(false, true);
  }
}

engine::Routine GameMain::MoveFlowHero(engine::Vec3 from, engine::Vec3 to, float seconds) {
  const double start = engine::Time::realtimeSinceStartup();
  while (true) {
    engine::GameObject* flow = refs.FlowHero.get();
    if (!flow) co_return;
    const float p = static_cast<float>((engine::Time::realtimeSinceStartup() - start) / seconds);
    if (p >= 1.f) {
      flow->SetLocalPosition({to.x, to.y, 0});
      break;
    }
    flow->SetLocalPosition({from.x + (to.x - from.x) * p, from.y + (to.y - from.y) * p, 0});
    co_await engine::NextFrame();
  }
  EndMoveAnimation();
}

void GameMain::EndMoveAnimation() {
  engine::GameObject* flow = refs.FlowHero.get();
  if (!flow) return;
  if (auto* anim = flow->GetComponentInChildren<engine::SkeletonAnimation>(true)) {
    anim->SetAnimation(0, "waiting", true);
    anim->timeScale = 1.f;
  }
  flow->SetLocalEulerAngles({0, 0, 0});
}

void GameMain::WaveLimitProcess(bool FirstFlag) {
  for (size_t k = 0; k < static_cast<size_t>(kWaveLockCount); ++k) {
    if (DM->m_nLastPlayWave < CommonHeader::WaveLockLimit[k]) continue;
    const ObjectRef& lock = refs.WaveLimitLockObject[k];
    switch (kUnlockKinds[k]) {
      case UnlockKind::ShowObject:
        if (!Shown(lock)) UnlockShow(refs.LockObjects[k].get(), FirstFlag);
        Show(lock, true);
        break;
      case UnlockKind::Nothing: break;
      case UnlockKind::HideLock:
        if (Shown(lock)) {
          UnlockShow(refs.LockObjects[k].get(), FirstFlag);
          Show(lock, false);
        }
        break;
      case UnlockKind::HideLockBehindTabs:
        if (Shown(lock) && DM->m_bHideFlag) {
          UnlockShow(refs.LockObjects[k].get(), FirstFlag);
          Show(lock, false);
        }
        break;
      case UnlockKind::HideBossLock:
        if (Shown(refs.BossLockSprite)) {
          UnlockShow(lock.get(), FirstFlag);
          Show(refs.BossLockSprite, false);
        }
        break;
    }
  }
}

void GameMain::UnlockShow(engine::GameObject* anchor, bool FirstFlag) {
  if (FirstFlag) return;
  if (services.effects) services.effects->UIEffect(EffectType::SkillUseButtonEffect, anchor);
  PlaySound(OrvSound::eSound::SFX_Button_Press);
}

void GameMain::WaveButton() { Show(refs.NextWaveButton, false); }

}  // namespace battle
