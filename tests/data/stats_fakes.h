#pragma once
// Fakes of the battle-scene pieces that the stat, currency and pool rules use: pooled
// objects on real engine objects, their factory, the heads-up display, the label writer,
// the hero's gear and the monster template cache.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/data_manager.h"
#include "data_manager_fakes.h"
#include "engine/core/object.h"
#include "table_test_util.h"

namespace dmtest {

struct FakePooledObject : data::IPooledObject {
  explicit FakePooledObject(std::string name) : obj(engine::GameObject::Create(std::move(name))) {}
  engine::GameObject* gameObject() override { return obj.get(); }
  engine::Handle<engine::GameObject> obj;
};

struct FakeCoin : data::IPooledCoin {
  explicit FakeCoin(std::string name) : obj(engine::GameObject::Create(std::move(name))) {}
  engine::GameObject* gameObject() override { return obj.get(); }
  void Init(DefineEnum::CoinGetType k, bool b) override {
    kind = k;
    boss = b;
    ++inits;
  }
  DefineEnum::CoinGetType Kind() const override { return kind; }
  float Gold() const override { return gold; }
  void SetGold(float g) override { gold = g; }
  void FastGetCoin() override { ++fastGets; }

  // The end of its flight: credits and hides itself, as the battle's coin does.
  void Arrive(DataManager& dm) {
    if (!obj->activeSelf()) return;
    dm.CreditCoin(kind, gold);
    gold = 0.f;
    obj->SetActive(false);
  }

  engine::Handle<engine::GameObject> obj;
  DefineEnum::CoinGetType kind = DefineEnum::CoinGetType::None;
  bool boss = false;
  float gold = 0.f;
  int inits = 0;
  int fastGets = 0;
};

// Owns what it makes (the engine owns the real objects).
struct FakePoolFactory : data::IPoolFactory {
  FakePoolFactory()
      : characterLayer(engine::GameObject::Create("CharacterParent")),
        uiCoinLayer(engine::GameObject::Create("UICoinParent")) {}

  std::shared_ptr<data::IPooledObject> MakeBonusMissile() override { return Keep(missiles, "BonusMissile"); }
  std::shared_ptr<data::IPooledObject> MakeSwordMissile() override { return Keep(missiles, "SwordEnergy"); }
  std::shared_ptr<data::IPooledCoin> MakeCoin() override { return Keep(coins, "Coin"); }
  std::shared_ptr<data::IPooledCoin> MakeBonusCoin() override { return Keep(coins, "BonusCoin"); }
  std::shared_ptr<data::IPooledCoin> MakeUICoin() override { return Keep(coins, "UICoin"); }
  engine::GameObject* CharacterParent() override { return characterLayer.get(); }
  engine::GameObject* UICoinParent() override { return uiCoinLayer.get(); }
  void IgnoreGroundCollisions(data::IPooledCoin& coin) override { groundIgnored.push_back(&coin); }

  // Every interface coin still out arrives.
  void ArriveAll(DataManager& dm) {
    for (const auto& coin : coins) coin->Arrive(dm);
  }

  template <class T>
  std::shared_ptr<T> Keep(std::vector<std::shared_ptr<T>>& list, const char* name) {
    list.push_back(std::make_shared<T>(std::string(name) + std::to_string(list.size())));
    return list.back();
  }

  engine::Handle<engine::GameObject> characterLayer;
  engine::Handle<engine::GameObject> uiCoinLayer;
  std::vector<std::shared_ptr<FakePooledObject>> missiles;
  std::vector<std::shared_ptr<FakeCoin>> coins;
  std::vector<data::IPooledCoin*> groundIgnored;
};

struct FakeHud : data::IBattleHud, data::ILabelWriter {
  void ShowPosionButtonX(bool shown) override { posionMarks.push_back(shown); }
  void SetLabelText(engine::GameObject& label, std::string_view text) override { texts[label.name()] = text; }
  std::vector<bool> posionMarks;
  std::map<std::string, std::string> texts;
};

struct FakeGearedHero : FakeHero, data::IHeroGear {
  void EquipmentEffect(DefineEnum::EquipmentType type, bool on) override { glow[type] = on; }
  void ClearPoisonFlag() override { poisoned = false; }
  std::map<DefineEnum::EquipmentType, bool> glow;
  bool poisoned = true;
};

// The game-state object after a full reset, with the fixture tables read.
class LoadedDataManagerTest : public DataManagerTest {
 public:
  void SetUp() override {
    DataManagerTest::SetUp();
    dm = DataManager::instance();
    dm->DataAllReset();
    Load(tabletest::TableSet::Fixtures());
  }
  // Reads the tables anew from `set`; refusedTables as tabletest::OkApartFrom takes them.
  void Load(const tabletest::TableSet& set, const std::vector<std::string>& refusedTables = {}) {
    dm->ClearTables();
    ASSERT_TRUE(tabletest::OkApartFrom(dm->LocalDataRead(set.Loader()), refusedTables));
  }
  void LoadWithRows(const std::string& table, const std::string& rows,
                    const std::vector<std::string>& refusedTables = {}) {
    tabletest::TableSet set = tabletest::TableSet::Fixtures();
    set.SetRows(table, rows);
    Load(set, refusedTables);
  }

  DataManager* dm = nullptr;
};

}  // namespace dmtest
