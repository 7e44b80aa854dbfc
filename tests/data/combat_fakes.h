#pragma once
// Fakes of the battle scene's side of combat and drops: effects, sounds, the on-screen
// test, pooled coins and missiles, pick-up templates and lane grounds; and a fixture that
// wires them into the game-state object with one hero.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/common_header.h"
#include "data/ports/drop_objects.h"
#include "data/ports/pools.h"
#include "data_manager_fakes.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/physics/collider2d.h"

namespace dmtest {

struct HudText {
  DefineEnum::EffectType type = DefineEnum::EffectType::None;
  engine::GameObject* parent = nullptr;
  int32_t value = 0;
  bool operator==(const HudText&) const = default;
};

struct FakeEffects : data::IHudEffects {
  void HudEffect(DefineEnum::EffectType type, engine::GameObject* parent, int32_t value, bool /*critical*/) override {
    texts.push_back({type, parent, value});
  }
  void PlayEffect(DefineEnum::EffectType type, engine::GameObject* parent, engine::GameObject* /*Target*/) override {
    attached.push_back({type, parent});
  }
  void PlayEffect(DefineEnum::EffectType type, engine::Vec3 Target) override { placed.push_back({type, Target}); }
  void SkillUseTextEffect(DefineEnum::EffectType type, engine::GameObject* parent, const std::string& text,
                          bool /*Critical*/) override {
    words.push_back({type, parent, text});
  }
  // Effects of one type, attached or placed.
  int Count(DefineEnum::EffectType type) const {
    int n = 0;
    for (const auto& a : attached) n += a.type == type;
    for (const auto& p : placed) n += p.type == type;
    return n;
  }
  bool Said(const std::string& key) const {
    for (const auto& w : words)
      if (w.text == key) return true;
    return false;
  }
  void Clear() {
    texts.clear();
    attached.clear();
    placed.clear();
    words.clear();
  }

  struct Attached {
    DefineEnum::EffectType type;
    engine::GameObject* parent;
  };
  struct Placed {
    DefineEnum::EffectType type;
    engine::Vec3 at;
  };
  struct Words {
    DefineEnum::EffectType type;
    engine::GameObject* parent;
    std::string text;
  };
  std::vector<HudText> texts;
  std::vector<Attached> attached;
  std::vector<Placed> placed;
  std::vector<Words> words;
};

struct PlayedSound {
  int32_t sound = 0;
  float volume = 0.f;
  bool operator==(const PlayedSound&) const = default;
};

struct FakeSound : data::ISoundPlayer {
  void PlaySound(int32_t sound, bool /*loop*/, float volume, float /*pitch*/) override {
    played.push_back({sound, volume});
  }
  std::vector<PlayedSound> played;
};

struct FakeScreen : data::IScreenTest {
  bool isObjectInScreen(const engine::GameObject* object) const override { return shown.count(object) > 0; }
  std::set<const engine::GameObject*> shown;
};

struct CoinInit {
  DefineEnum::CoinGetType kind = DefineEnum::CoinGetType::None;
  bool boss = false;
  bool operator==(const CoinInit&) const = default;
};

class FakeFieldCoin : public engine::Component, public data::IPooledCoin {
  QB_COMPONENT(FakeFieldCoin)

 public:
  engine::GameObject* gameObject() override { return engine::Component::gameObject(); }
  void Init(DefineEnum::CoinGetType kind, bool boss) override {
    m_kind = kind;
    inits.push_back({kind, boss});
  }
  DefineEnum::CoinGetType Kind() const override { return m_kind; }
  float Gold() const override { return gold; }
  void SetGold(float value) override { gold = value; }
  void FastGetCoin() override { ++fastGets; }

  float gold = 0.f;
  int fastGets = 0;
  std::vector<CoinInit> inits;

 private:
  DefineEnum::CoinGetType m_kind = DefineEnum::CoinGetType::None;
};

class FakeBonusMissile : public engine::Component, public data::IPooledObject, public data::IBonusMissile {
  QB_COMPONENT(FakeBonusMissile)

 public:
  engine::GameObject* gameObject() override { return engine::Component::gameObject(); }
  void ShootMissile(const std::shared_ptr<data::IMonster>& target) override { targets.push_back(target); }
  std::vector<std::weak_ptr<data::IMonster>> targets;
};

// The pick-ups record their set-up; their fast collections go to one shared log, so that
// the order across the three kinds shows.
struct PickUpLog {
  std::vector<std::string> collected;
};

class FakeItem : public engine::Component, public data::IItemObject {
  QB_COMPONENT(FakeItem)

 public:
  void Init(int32_t material, int32_t row, bool isBoss) override {
    this->material = material;
    monsterRow = row;
    boss = isBoss;
  }
  void FastGetItem() override {
    if (auto l = log.lock()) l->collected.push_back("item" + std::to_string(material));
  }
  int32_t material = -1;
  int32_t monsterRow = -1;
  bool boss = false;
  std::weak_ptr<PickUpLog> log;
};

class FakeRune : public engine::Component, public data::IRuneObject {
  QB_COMPONENT(FakeRune)

 public:
  void Init(DefineEnum::RuneType t, int32_t c, bool isBoss) override {
    type = t;
    count = c;
    boss = isBoss;
  }
  void FastGetItem() override {
    if (auto l = log.lock()) l->collected.push_back("rune" + std::to_string(DefineEnum::ToInt(type)));
  }
  DefineEnum::RuneType type = DefineEnum::RuneType::Max;
  int32_t count = 0;
  bool boss = false;
  std::weak_ptr<PickUpLog> log;
};

class FakeTicket : public engine::Component, public data::ITicketObject {
  QB_COMPONENT(FakeTicket)

 public:
  void Init(int32_t c, bool isBoss) override {
    count = c;
    boss = isBoss;
  }
  void FastGetItem() override {
    if (auto l = log.lock()) l->collected.push_back("ticket");
  }
  int32_t count = 0;
  bool boss = false;
  std::weak_ptr<PickUpLog> log;
};

template <class T>
std::shared_ptr<T> SharedComponent(engine::Component* component) {
  return std::dynamic_pointer_cast<T>(component->shared_from_this());
}

// Makes the pooled objects, each with a box collider, under two layers of its own.
struct FakeFieldPoolFactory : data::IPoolFactory {
  FakeFieldPoolFactory()
      : characterLayer(engine::GameObject::Create("CharacterParent")),
        uiCoinLayer(engine::GameObject::Create("UICoinParent")) {}
  std::shared_ptr<data::IPooledObject> MakeBonusMissile() override { return Make<FakeBonusMissile>("BonusMissile"); }
  std::shared_ptr<data::IPooledObject> MakeSwordMissile() override { return Make<FakeBonusMissile>("SwordEnergy"); }
  std::shared_ptr<data::IPooledCoin> MakeCoin() override { return Make<FakeFieldCoin>("Coin"); }
  std::shared_ptr<data::IPooledCoin> MakeBonusCoin() override { return Make<FakeFieldCoin>("BonusCoin"); }
  std::shared_ptr<data::IPooledCoin> MakeUICoin() override { return Make<FakeFieldCoin>("UICoin"); }
  engine::GameObject* CharacterParent() override { return characterLayer; }
  engine::GameObject* UICoinParent() override { return uiCoinLayer; }
  void IgnoreGroundCollisions(data::IPooledCoin& /*coin*/) override {}

  template <class T>
  std::shared_ptr<T> Make(const char* name) {
    engine::GameObject* obj = engine::GameObject::Create(name);
    obj->AddComponent<engine::BoxCollider2D>();
    return SharedComponent<T>(obj->AddComponent<T>());
  }

  engine::GameObject* characterLayer;
  engine::GameObject* uiCoinLayer;
};

// One template per pick-up kind, each with a box collider and its fake component.
struct FakePickUpTemplates : data::IPickUpTemplates {
  explicit FakePickUpTemplates(const std::shared_ptr<PickUpLog>& log) {
    root = engine::GameObject::Create("Templates");
    for (int32_t kind = 0; kind <= DefineEnum::ToInt(data::PickUpTemplate::Ticket); ++kind) {
      engine::GameObject* obj = engine::GameObject::Create("PickUp" + std::to_string(kind), root);
      obj->AddComponent<engine::BoxCollider2D>();
      if (kind <= 3) obj->AddComponent<FakeItem>()->log = log;
      else if (kind <= 8) obj->AddComponent<FakeRune>()->log = log;
      else obj->AddComponent<FakeTicket>()->log = log;
      templates.push_back(obj);
    }
  }
  const engine::GameObject* PickUpObject(data::PickUpTemplate kind) const override {
    const auto i = static_cast<size_t>(DefineEnum::ToInt(kind));
    return i < templates.size() ? templates[i] : nullptr;
  }
  engine::GameObject* root;
  std::vector<engine::GameObject*> templates;
};

// A battle scene reduced to what combat and drops touch: the hero, the controller with
// five lane grounds and a camera, the drop layer, the pools and every service port.
class CombatTest : public DataManagerTest {
 public:
  void SetUp() override {
    DataManagerTest::SetUp();
    dm = DataManager::instance();
    hero->node = engine::GameObject::Create("Hero");
    dm->HeroManager.push_back(hero);
    gm->camera = engine::GameObject::Create("Camera");
    for (int lane = 1; lane <= data::kMonsterLaneCount; ++lane) {
      engine::GameObject* ground = engine::GameObject::Create("Ground" + std::to_string(lane));
      gm->grounds.push_back(ground->AddComponent<engine::BoxCollider2D>());
    }
    dm->GM = gm;
    dm->CoinParent = engine::GameObject::Create("MainCoinParent");
    dm->BattlePorts.effects = effects;
    dm->BattlePorts.sound = sound;
    dm->BattlePorts.screen = screen;
    pools = std::make_shared<FakeFieldPoolFactory>();
    pickUpLog = std::make_shared<PickUpLog>();
    templates = std::make_shared<FakePickUpTemplates>(pickUpLog);
    dm->BattlePorts.pickUps = templates;
    dm->StatsPorts.poolFactory = pools;
    dm->MakePools();
    for (int skill = 0; skill < data::kSkillCount; ++skill)
      dm->m_vHeroSkillData.push_back(std::make_shared<DefineStruct::HeroSkillData>());
  }
  void TearDown() override {
    engine::Random::Instance().ClearScript();
    DataManagerTest::TearDown();
  }

  // A monster in the wave's list, with a node at local x.
  std::shared_ptr<FakeMonster> AddMonster(int32_t number, float x = 1.f) {
    engine::GameObject* node = engine::GameObject::Create("Monster" + std::to_string(number));
    node->SetLocalPosition({x, 0.f, 0.f});
    auto monster = std::make_shared<FakeMonster>(number, node);
    monsters.push_back(monster);
    dm->MonsterManager.push_back(monster);
    return monster;
  }

  void RunSkill(DefineEnum::SkillType type, float ability) {
    auto& skill = *dm->m_vHeroSkillData[static_cast<size_t>(DefineEnum::ToInt(type))];
    skill.bSkillUseFlag = true;
    skill.fSkillAbility = ability;
  }

  DataManager* dm = nullptr;
  std::shared_ptr<FakeHero> hero = std::make_shared<FakeHero>();
  std::shared_ptr<FakeBattleController> gm = std::make_shared<FakeBattleController>();
  std::shared_ptr<FakeEffects> effects = std::make_shared<FakeEffects>();
  std::shared_ptr<FakeSound> sound = std::make_shared<FakeSound>();
  std::shared_ptr<FakeScreen> screen = std::make_shared<FakeScreen>();
  std::shared_ptr<FakeFieldPoolFactory> pools;
  std::shared_ptr<PickUpLog> pickUpLog;
  std::shared_ptr<FakePickUpTemplates> templates;
  std::vector<std::shared_ptr<FakeMonster>> monsters;
};

}  // namespace dmtest
