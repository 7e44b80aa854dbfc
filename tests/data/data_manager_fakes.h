#pragma once
// A headless engine with the game-state object's network clock replaced, and fakes of the
// battle scene and interface services that record what the state object asks of them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../engine/engine_fixture.h"
#include "data/data_manager.h"
#include "data/orv_status.h"

namespace dmtest {

class DataManagerTest : public qbtest::EngineTest {
 public:
  void SetUp() override {
    qbtest::EngineTest::SetUp();
    clockSyncs = std::make_shared<int>(0);
    DataManager::SetNetworkClockSync([count = clockSyncs] { ++*count; });
  }
  void TearDown() override {
    DataManager::SetNetworkClockSync(nullptr);
    qbtest::EngineTest::TearDown();
  }

  std::shared_ptr<int> clockSyncs;
};

struct FakeBattleController : data::IBattleController {
  void LoadingPageStart() override { ++loadingPageStarts; }
  void SetHeldButtonSprite(std::string_view name) override {
    heldButtonSprite = std::string(name);
    healButtonSprite = attackButtonSprite = heldButtonSprite;
  }
  void SetHeldButtonSprites(std::string_view heal, std::string_view attack) override {
    healButtonSprite = std::string(heal);
    attackButtonSprite = std::string(attack);
  }
  engine::GameObject* camTransform() override { return camera; }
  void SetSwordNoToMonsterFlag(bool flag) override { swordLocked = flag; }
  std::vector<engine::Collider2D*> GroundCollider2D() override { return grounds; }
  void SetBossStageTicketLabel(std::string_view text) override { ticketLabel = std::string(text); }
  int loadingPageStarts = 0;
  std::string heldButtonSprite;
  std::string healButtonSprite;
  std::string attackButtonSprite;
  engine::GameObject* camera = nullptr;
  bool swordLocked = false;
  std::vector<engine::Collider2D*> grounds;
  std::string ticketLabel;
};

struct FakeHero : data::IHero {
  void AnimationPlayRun() override {
    ++runs;
    stat.SetCharacterState(DefineEnum::CharacterState::MOVE);
  }
  void Pause(bool flag) override { pauses.push_back(flag); }
  OrvStatus& Stat() override { return stat; }
  engine::GameObject* HeroTransform() override { return node; }
  bool isMoving() const override { return false; }
  bool OnePunchRunningFlag() const override { return false; }
  bool isFirstAttack() const override { return false; }
  void SetHeroStun() override {}
  void SetHeroPoison() override {}
  int runs = 0;
  std::vector<bool> pauses;
  OrvStatus stat;
  engine::GameObject* node = nullptr;
};

// One hit a fake monster was asked to take.
struct MonsterHit {
  enum class Kind { Melee, Missile, Area } kind = Kind::Melee;
  float damage = 0.f;
  bool critical = false;
  bool oneShotOrBonus = false;  // one-shot for melee, bonus missile for missiles
  bool operator==(const MonsterHit&) const = default;
};

struct FakeMonster : data::IMonster {
  explicit FakeMonster(int32_t number, engine::GameObject* node = nullptr) : number(number), node(node) {}
  int32_t UnitCreateNumber() const override { return number; }
  void Pause(bool flag) override { pauses.push_back(flag); }
  void DeleteObject() override { ++deletes; }
  OrvStatus& Stat() override { return stat; }
  bool isTrigger() const override { return touched; }
  engine::GameObject* Monstertransform() const override { return node; }
  void DamageMonster(float damage, bool critical, bool oneShot, bool /*fairyCritical*/) override {
    hits.push_back({MonsterHit::Kind::Melee, damage, critical, oneShot});
  }
  void MissileDamageMonster(float damage, bool critical, bool bonusMissile) override {
    hits.push_back({MonsterHit::Kind::Missile, damage, critical, bonusMissile});
  }
  void AllAttackDamageMonster(float damage) override { hits.push_back({MonsterHit::Kind::Area, damage}); }
  void Freeze() override { ++freezes; }
  void SkillAttack() override { ++skillAttacks; }
  void MonsterStop() override { ++stops; }
  void SetGaugeDepths(const data::MonsterGaugeDepths& d) override { depths = d; }
  void SetUnitCreateNumber(int32_t n) override { number = n; }
  void SetBossMonsterFlag(bool) override {}
  void CrazySetting() override {}
  void SetGaugeBar(engine::GameObject*, int32_t, int32_t) override {}
  void SetUpStat(const DefineStruct::MonsterStat&) override {}
  void BossSpriteOn() override {}
  void RevivalStateReset() override { ++revivals; }
  int32_t number;
  engine::GameObject* node;
  bool touched = false;
  int deletes = 0;
  int revivals = 0;
  int freezes = 0;
  int skillAttacks = 0;
  int stops = 0;
  std::vector<bool> pauses;
  std::vector<MonsterHit> hits;
  data::MonsterGaugeDepths depths;
  OrvStatus stat;
};

struct FakeInterface : data::IPopupService, data::IListRefresher, data::IBusyIndicator {
  void PopupReset() override { ++popupResets; }
  void ClearList() override { ++listClears; }
  void UpgradeAllCell(DefineEnum::ListViewType type) override { cellRefreshes.push_back(type); }
  void SetIndicator(bool on) override { indicator.push_back(on); }
  int popupResets = 0;
  int listClears = 0;
  std::vector<DefineEnum::ListViewType> cellRefreshes;
  std::vector<bool> indicator;
};

}  // namespace dmtest
