// Spawning a normal wave's monsters from the wave table.
//
// The content lists each wave's rows in rising create time, so the rows spawn in table
// order and a row's place equals its monster's creation number. The walk does not rely on
// that order: it marks each row once it is handled, so rows out of order spawn once each
// when their time comes. A row without a template or stat row is skipped and counted dead,
// so its wave can still be won.
#include "battle/game_main.h"

#include "battle/hero_object.h"
#include "data/common_header.h"
#include "data/data_manager.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/saturate.h"
#include "engine/templates/instantiate.h"
#include "engine/templates/template_cache.h"
#include "framework/util/util.h"

using namespace DefineEnum;

namespace battle {

void GameMain::MonsterCreateProcess() {
  const std::vector<DefineStruct::WaveData>& rows = DM->vGameWaveData;
  if (m_vRowHandled.size() != rows.size()) {
    m_vRowHandled.assign(rows.size(), false);
    m_nFirstOpenRow = 0;
  }
  for (size_t u = m_nFirstOpenRow; u < rows.size(); ++u) {
    if (m_vRowHandled[u]) continue;
    if (!(DM->m_fWaveStartTime > rows[u].fCreateTime)) continue;
    m_vRowHandled[u] = true;
    SpawnRow(u, rows[u]);
    // The list may be rebuilt by a wave set-up that a death inside the spawn started.
    if (m_vRowHandled.size() != rows.size()) return;
  }
  while (m_nFirstOpenRow < m_vRowHandled.size() && m_vRowHandled[m_nFirstOpenRow]) ++m_nFirstOpenRow;
}

void GameMain::DecideTreasureChest() {
  HeroObject* hero = Hero.get();
  if (DM->m_nMonsterCreatedIndex != CommonHeader::TreasureActiveMonsterNumber || !hero) return;
  const CharacterState s = hero->stat().CharacterState();
  if (hero->stat().HP() < 1 || s == CharacterState::DIE || s == CharacterState::DYING || DM->m_nLastPlayWave < 3)
    return;
  TreasureBackupObject.reset();
  const bool chest = DM->GameLoseTreasureBoxFlag || engine::Random::Range(0, 100) < CommonHeader::TreasureMakePercent;
  if (!chest) return;
  CreateTreasureBox();
  DM->FairyTipTimeReset(FairyTipType::TreasureOpen);
}

void GameMain::SpawnRow(size_t u, const DefineStruct::WaveData& row) {
  DecideTreasureChest();
  const int32_t unit = DM->m_nMonsterCreatedIndex;
  DM->m_nMonsterCreatedIndex = engine::SaturateAdd32(DM->m_nMonsterCreatedIndex, 1);

  const int64_t statRow =
      static_cast<int64_t>(row.nMonsterIndex) + static_cast<int64_t>(DM->m_nTotalLevel - 1) * data::kMonsterRowsPerTier;
  const auto templ = services.templates ? services.templates->GetMonsterObject(row.nMonsterIndex) : nullptr;
  if (statRow < 0 || statRow >= static_cast<int64_t>(DM->vMonsterStat.size()) || !templ) {
    engine::log::Warning("battle: wave row " + std::to_string(row.nIndex) + " has no monster (row " +
                         std::to_string(statRow) + "); counted as dead");
    DM->GameClearCheck();
    return;
  }
  DefineStruct::MonsterStat stat = DM->vMonsterStat[static_cast<size_t>(statRow)];

  engine::GameObject* obj =
      engine::templates::Instantiate(*templ, engine::Vec3{0, 0, static_cast<float>(u) * 0.01f + 5.f},
                                     gameObject()->localEulerAngles(), refs.CharacterParent.get());
  data::IMonster* monster = obj ? obj->GetComponent<data::IMonster>() : nullptr;
  if (!monster) {
    if (obj) engine::GameObject::Destroy(obj);
    engine::log::Warning("battle: template of wave row " + std::to_string(row.nIndex) + " has no MonsterObject");
    DM->GameClearCheck();
    return;
  }
  obj->SetLocalPosition({0, 0, static_cast<float>(u) * 0.01f + 5.f});
  monster->SetUnitCreateNumber(unit);

  engine::GameObject* gauge = nullptr;
  if (auto bar = engine::templates::TemplateCache::Load(refs.HpBar)) {
    gauge = engine::templates::Instantiate(*bar, engine::Vec3{0, 0, 10}, {}, refs.GaugePanel.get());
    gauge->SetLocalPosition({0, 0, 10});
  }
  Util::instance()->setPosition(obj, {800.f, 700.f, obj->localPosition().z});

  const auto strong = static_cast<MonsterStrongType>(row.eStrongType);
  float gaugeFactor = 0.55f * stat.fMonsterScale;
  if (strong != MonsterStrongType::Normal) {
    monster->SetBossMonsterFlag(true);
    StartCoroutine(BossSpriteReset(), "BossSpriteReset");
    gaugeFactor = 0.7f * stat.fMonsterScale;
  }
  Util::instance()->setScale(gauge, {gaugeFactor, gaugeFactor, 1.f});
  monster->CrazySetting();
  monster->SetGaugeBar(gauge, static_cast<int32_t>(DM->vGameWaveData.size()), static_cast<int32_t>(u));

  if (strong == MonsterStrongType::Normal) {
    obj->SetLocalScale({stat.fMonsterScale, stat.fMonsterScale, 1});
  } else if (const int k = ToInt(strong) - 1; k >= 0 && k < 3) {
    const auto kk = static_cast<size_t>(k);
    stat.nAtt = engine::SaturateCast<int64_t>(static_cast<float>(stat.nAtt) * CommonHeader::BossMonsterAttackAcc[kk]);
    stat.nHp = engine::SaturateCast<int64_t>(static_cast<float>(stat.nHp) * CommonHeader::BossMonsterHpAcc[kk]);
    const float scale = stat.fMonsterScale * CommonHeader::BossMonstserScaleAcc[kk];
    obj->SetLocalScale({scale, scale, 1});
  }
  monster->SetUpStat(stat);
  // The list shares the component's ownership, seen through the monster's interface.
  DM->MonsterManager.push_back(
      std::shared_ptr<data::IMonster>(dynamic_cast<engine::Component&>(*monster).shared_from_this(), monster));
}

}  // namespace battle
