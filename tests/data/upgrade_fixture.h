#pragma once
// The real game-state object over the fixture tables, with saving switched on and fakes of
// the row lists, the skill buttons, the equipment pictures and the fairy pets.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/data_manager.h"
#include "engine/core/files.h"
#include "engine/core/object.h"
#include "engine/skeleton/skeleton_animation.h"
#include "save_game_fixture.h"

namespace upgradetest {

struct FakeSkillButtons : data::ISkillButtons {
  bool isSkillButtonActiveAndEnabled(int32_t skill) const override { return ready.count(skill) > 0; }
  std::set<int32_t> ready;
};

struct FakeEquipmentPictures : data::IEquipmentPictures {
  struct Call {
    DefineEnum::EquipmentType type;
    std::string picture;
    int32_t lookGroup;
  };
  void HeroEquipmentInitailize(engine::SkeletonAnimation*) override {}
  void EquipmentChangeEx(DefineEnum::EquipmentType type, std::string_view picture, int32_t lookGroup, float, float,
                         float, float, float) override {
    calls.push_back({type, std::string(picture), lookGroup});
  }
  std::vector<Call> calls;
};

// Two pets on real engine objects, each with its skeleton animation and decoration.
struct FakeFairyStage : data::IFairyStage {
  FakeFairyStage() {
    for (int i = 0; i < 2; ++i) {
      pets[i] = engine::GameObject::Create(i ? "AttackerFairy" : "HealerFairy");
      animations[i] = pets[i]->AddComponent<engine::SkeletonAnimation>();
      decorations[i] = engine::GameObject::Create(i ? "AttackerBackgroundEffect" : "HealerBackgroundEffect");
      decorations[i]->SetActive(false);
    }
  }
  engine::Handle<engine::SkeletonAnimation> FairyAnimation(DefineEnum::FairyType type) override {
    return animations[Index(type)];
  }
  engine::Handle<engine::GameObject> FairyBackgroundEffect(DefineEnum::FairyType type) override {
    return decorations[Index(type)];
  }
  void AutoHealBuff(bool flag) override { autoHeal.push_back(flag); }
  void AutoAttackBuff(bool flag) override { autoAttack.push_back(flag); }

  static int Index(DefineEnum::FairyType type) { return type == DefineEnum::FairyType::Attaker ? 1 : 0; }
  engine::SkeletonAnimation& Pet(DefineEnum::FairyType type) { return *animations[Index(type)]; }
  bool Decorated(DefineEnum::FairyType type) { return decorations[Index(type)]->activeSelf(); }

  engine::Handle<engine::GameObject> pets[2];
  engine::Handle<engine::SkeletonAnimation> animations[2];
  engine::Handle<engine::GameObject> decorations[2];
  std::vector<bool> autoHeal;
  std::vector<bool> autoAttack;
};

class UpgradeTest : public qbtest::SaveGameTest {
 public:
  void SetUp() override {
    qbtest::SaveGameTest::SetUp();
    Connect();
  }

  // The full reset and the tables again, after a test changed a table.
  void Reload() {
    FreshGame();
    Connect();
  }

  // Saving is on once the start-up load has ended.
  void Connect() {
    dm->Ports.listRefresher = lists;
    dm->UpgradePorts.skillButtons = buttons;
    dm->UpgradePorts.equipmentPictures = pictures;
    dm->LoadDataFileCompleteFlag = true;
    ForgetSave();
  }

  void ForgetSave() { engine::Files::Delete(SavedFile()); }
  bool Saved() const { return engine::Files::Exists(SavedFile()); }

  std::shared_ptr<dmtest::FakeInterface> lists = std::make_shared<dmtest::FakeInterface>();
  std::shared_ptr<FakeSkillButtons> buttons = std::make_shared<FakeSkillButtons>();
  std::shared_ptr<FakeEquipmentPictures> pictures = std::make_shared<FakeEquipmentPictures>();
};

}  // namespace upgradetest
