// The hero's worn-item pictures: which atlas an item is cut from, its size, turn and place on
// its slot, the helmet's eyes, and what happens when a picture is missing.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <tuple>
#include <utility>

#include "../engine/engine_fixture.h"
#include "../engine/temp_assets.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/skeleton/skeleton_animation.h"
#include "menus/equipment/equipment_manager.h"

namespace {

using DefineEnum::EquipmentType;
using menus::EquipmentManager;

// The hero's five slots at half scale; each part sits off its bone as the hero's do.
const char* kHero = R"({
  "skeleton": {"width": 100, "height": 100, "scale": 0.5, "atlas": "Skeleton/TestHero"},
  "bones": [{"name": "root"}, {"name": "head", "parent": "root", "y": 40}],
  "slots": [
    {"name": "shield", "bone": "root", "attachment": "shield"},
    {"name": "body", "bone": "root", "attachment": "body"},
    {"name": "head1", "bone": "head", "attachment": "head1"},
    {"name": "eye", "bone": "head", "attachment": "eye"},
    {"name": "weapon", "bone": "root", "attachment": "weapon"}
  ],
  "skins": {"default": {
    "shield": {"shield": {"x": -8, "width": 10, "height": 10}},
    "body": {"body": {"y": 20, "width": 30, "height": 40}},
    "head1": {"head1": {"y": 12, "width": 20, "height": 20}},
    "eye": {"eye": {"width": 2, "height": 2}},
    "weapon": {"weapon": {"x": 6, "y": 30, "width": 8, "height": 40}}
  }}
})";

// Runs the real equipment manager on a small skeleton whose atlases are written to temporary
// assets, so every expected size and offset can be worked out from the numbers in this file.
class EquipmentPicturesTest : public qbtest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    assets = std::make_unique<qbtest::TempAssets>();
    assets->Write("Skeleton/TestHero.json", kHero);
    // The first entry spells out std::tuple and gives the list its element type; the bare braces
    // after it could not be deduced alone. weapon170, armor17, shield170 and helmet17 are the
    // pictures that the fallback tests expect.
    for (const auto& [name, w, h] : {std::tuple{"weapon1", 64, 32}, {"weapon2", 28, 80}, {"weapon170", 20, 60},
                                     {"armor17", 92, 70}, {"armor3", 90, 70}, {"shield170", 44, 34},
                                     {"helmet1", 60, 60}, {"helmet17", 60, 60}})
      WriteAtlas(name, w, h);
    hero = engine::GameObject::Create("Hero01")->AddComponent<engine::SkeletonAnimation>("Skeleton/TestHero");
    ASSERT_TRUE(hero->valid());
    manager = EquipmentManager::GetInstance();
    // The manager is shared by the whole process, so each test has to give it its own hero before
    // wearing anything.
    manager->HeroEquipmentInitailize(hero);
  }
  void TearDown() override {
    manager->HeroEquipmentInitailize(nullptr);  // the instance outlives this hero
    assets.reset();
    EngineTest::TearDown();
  }
  // Writes an atlas with one region named after the picture. The packed size is 2 smaller each way
  // than the original size, so using the wrong one shows up: a 64-wide picture at scale 0.5 would
  // come out 31 wide instead of 32.
  void WriteAtlas(const std::string& name, int w, int h) {
    assets->Write("Skeleton/weapon/" + name + "_atlas.json", "{\"regions\": [{\"name\": \"" + name +
                                                                 "\", \"width\": " + std::to_string(w - 2) +
                                                                 ", \"height\": " + std::to_string(h - 2) +
                                                                 ", \"originalWidth\": " + std::to_string(w) +
                                                                 ", \"originalHeight\": " + std::to_string(h) + "}]}");
  }
  void Wear(EquipmentType type, const std::string& picture, int grade = 1, float scale = 1) {
    manager->EquipmentChangeEx(type, picture, grade, scale, 0, 0, 0, 0);
  }
  // Returns the attachment itself, so tests can compare pointers as well as pictures. The slot
  // must be one of those in kHero, since the lookup is not checked.
  const engine::Attachment* On(const char* slot) { return hero->FindSlot(slot)->attachment(); }
  float EyeAlpha() { return hero->FindSlot("eye")->color().a; }

  std::unique_ptr<qbtest::TempAssets> assets;
  engine::SkeletonAnimation* hero = nullptr;
  EquipmentManager* manager = nullptr;
};

TEST_F(EquipmentPicturesTest, OneManagerPerProcessAnsweringThePort) {
  EXPECT_EQ(EquipmentManager::GetInstance(), EquipmentManager::GetInstance());
  EXPECT_EQ(EquipmentManager::Shared().get(), EquipmentManager::GetInstance());
  const std::shared_ptr<data::IEquipmentPictures> port = EquipmentManager::Shared();
  // Goes through the port's interface and looks at the hero's slot, which shows that the port
  // reaches the same manager that SetUp gave the hero to.
  port->EquipmentChangeEx(EquipmentType::Weapon, "weapon2", 1, 1, 0, 0, 0, 0);
  EXPECT_EQ(On("weapon")->region, "weapon2");
}

TEST_F(EquipmentPicturesTest, TheRegionsFullSizeTimesTheSkeletonsScaleAndTheCallersScale) {
  Wear(EquipmentType::Weapon, "weapon1");  // packed 62 x 30, untrimmed 64 x 32, skeleton scale 0.5
  EXPECT_FLOAT_EQ(On("weapon")->width, 32);
  EXPECT_FLOAT_EQ(On("weapon")->height, 16);
  EXPECT_EQ(On("weapon")->atlas, "Skeleton/weapon/weapon1_atlas");
  EXPECT_EQ(On("weapon")->color, engine::Color::White());
  // The caller's scale multiplies the skeleton's: 64 x 0.5 x 2 = 64 wide and 32 x 0.5 x 2 = 32
  // high.
  Wear(EquipmentType::Weapon, "weapon1", 1, 2);
  EXPECT_FLOAT_EQ(On("weapon")->width, 64);
  EXPECT_FLOAT_EQ(On("weapon")->height, 32);
}

TEST_F(EquipmentPicturesTest, EachTypeGoesOnItsSlotTurnedAndWhereItsPartSits) {
  struct Case {
    EquipmentType type;
    const char* picture;
    const char* slot;
    float rotation, x, y;  // the part's offset, in skeleton units at scale 0.5
  };
  // Offsets are those of the part in kHero at half scale: the weapon's x 6 and y 30 become 3 and
  // 15. The helmet's y 12 becomes 6; the head bone's own y 40 is not added, because the offset is
  // relative to the bone.
  for (const Case& c : {Case{EquipmentType::Weapon, "weapon2", "weapon", 0, 3, 15},
                        Case{EquipmentType::Armor, "armor3", "body", 90, 0, 10},
                        Case{EquipmentType::Shield, "shield170", "shield", -90, -4, 0},
                        Case{EquipmentType::Helmet, "helmet1", "head1", -90, 0, 6}}) {
    SCOPED_TRACE(c.slot);
    Wear(c.type, c.picture);
    ASSERT_NE(On(c.slot), nullptr);
    EXPECT_EQ(On(c.slot)->region, c.picture);
    EXPECT_FLOAT_EQ(On(c.slot)->rotation, c.rotation);
    EXPECT_FLOAT_EQ(On(c.slot)->x, c.x);
    EXPECT_FLOAT_EQ(On(c.slot)->y, c.y);
  }
}

TEST_F(EquipmentPicturesTest, AWeaponUpgradeChangesOnlyTheWeaponSlot) {
  Wear(EquipmentType::Armor, "armor3");
  Wear(EquipmentType::Helmet, "helmet1");
  // Keeps the attachment pointers, not the picture names, so a slot that was rebuilt with the same
  // picture would also fail.
  const engine::Attachment* before[] = {On("body"), On("shield"), On("head1"), On("eye")};
  Wear(EquipmentType::Weapon, "weapon1");
  Wear(EquipmentType::Weapon, "weapon2");
  EXPECT_EQ(On("weapon")->region, "weapon2");
  const engine::Attachment* after[] = {On("body"), On("shield"), On("head1"), On("eye")};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(before[i], after[i]) << i;
  EXPECT_EQ(On("shield")->region, "shield");  // still the skeleton's own part
}

TEST_F(EquipmentPicturesTest, MissingOrEmptyPicturesFallBackToTheSlotsPicture) {
  Wear(EquipmentType::Armor, "armor99");  // no such atlas
  EXPECT_EQ(On("body")->region, "armor17");
  // The fallback picture gets the armour's quarter turn just like the one that was asked for.
  EXPECT_FLOAT_EQ(On("body")->rotation, 90);
  Wear(EquipmentType::Weapon, "");  // a row without a picture name
  EXPECT_EQ(On("weapon")->region, "weapon170");
  // No atlas is written for shield5, so this is a miss like armor99 above, on another slot.
  Wear(EquipmentType::Shield, "shield5");
  EXPECT_EQ(On("shield")->region, "shield170");
}

TEST_F(EquipmentPicturesTest, WithoutThePictureAndItsFallbackTheSlotKeepsWhatItShowsAndTheMissIsLogged) {
  Wear(EquipmentType::Weapon, "weapon2");
  const engine::Attachment* worn = On("weapon");
  std::filesystem::remove(assets->dir() / "Skeleton/weapon/weapon170_atlas.json");
  // Deleting the file is not enough, since an atlas loaded earlier could still be served from the
  // cache.
  engine::Atlas::ClearCache();
  std::string logged;
  // The log writes into a local string, so the capture is switched off again before that string
  // goes out of scope.
  engine::log::SetCapture(&logged);
  Wear(EquipmentType::Weapon, "weapon9");
  engine::log::SetCapture(nullptr);
  EXPECT_EQ(On("weapon"), worn);
  EXPECT_NE(logged.find("\"weapon9\" and its fallback \"weapon170\""), std::string::npos) << logged;
  // The helmet leaves the eyes alone too when nothing can be put on.
  std::filesystem::remove(assets->dir() / "Skeleton/weapon/helmet17_atlas.json");
  engine::Atlas::ClearCache();
  // Grade 2 covers the eyes when the helmet can be put on, so an alpha of 1 here shows that the
  // eyes are hidden only along with a helmet that really went on.
  Wear(EquipmentType::Helmet, "helmet99", 2);
  EXPECT_EQ(On("head1")->region, "head1");
  EXPECT_FLOAT_EQ(EyeAlpha(), 1);
}

TEST_F(EquipmentPicturesTest, HelmetGradesThatCoverTheEyes) {
  // The picture stays the same and only the grade varies. Going from 2 to 3, and from 23 to 26,
  // also checks that the eyes come back after having been hidden.
  for (const auto& [grade, alpha] : {std::pair{1, 1.f}, {2, 0.f}, {3, 1.f}, {5, 0.f}, {13, 0.f}, {17, 0.f},
                                     {23, 0.f}, {26, 1.f}, {27, 0.f}}) {
    Wear(EquipmentType::Helmet, "helmet1", grade);
    EXPECT_FLOAT_EQ(EyeAlpha(), alpha) << "grade " << grade;
  }
  Wear(EquipmentType::Helmet, "helmet1", 2);
  // Grades 3 and 1 would show the eyes again if they came from a helmet, so the alpha staying at 0
  // proves that the item's type is looked at.
  Wear(EquipmentType::Weapon, "weapon1", 3);  // other types leave the eyes alone
  Wear(EquipmentType::Shield, "shield170", 1);
  EXPECT_FLOAT_EQ(EyeAlpha(), 0);
}

TEST_F(EquipmentPicturesTest, NothingHappensWithoutAHeroOrAfterItIsGone) {
  engine::GameObject::Destroy(hero->gameObject());
  // Lets a frame pass so the destruction takes effect. From here on the fixture's hero pointer
  // must not be used, and TearDown does not read it.
  Frames(1);
  Wear(EquipmentType::Weapon, "weapon1");  // the slot handles have gone stale
  // Covers the second way to have no hero: none registered at all, rather than one that was
  // destroyed. Reaching the end without a crash is the whole check.
  manager->HeroEquipmentInitailize(nullptr);
  Wear(EquipmentType::Helmet, "helmet1", 2);
  manager->ColorChange(EquipmentType::Helmet, 1, 0, 0, 1);
  SUCCEED();
}

}  // namespace
