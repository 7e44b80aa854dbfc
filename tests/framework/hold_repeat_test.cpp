#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "button_fixture.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/instantiate.h"
#include "engine/templates/template.h"
#include "framework/buttons/pet_statup_button_anim.h"
#include "framework/buttons/skill_up_button_anim.h"
#include "framework/buttons/stat_up_button_anim.h"

namespace buttontest {
QB_REGISTER_COMPONENT(FakeRow) {}
}  // namespace buttontest

namespace {

using buttontest::ButtonTest;
using buttontest::FakeRow;
using engine::GameObject;
using engine::Vec2;

const Vec2 kCentre{360, 640};

enum class Kind { Stat, Pet, Skill };

class HoldTest : public ButtonTest {
 public:
  // A row with its upgrade button; the button is returned as the animation part.
  HoldToRepeat* MakeRow(Kind kind, const std::string& name) {
    GameObject* rowObj = GameObject::Create(name, root);
    row = rowObj->AddComponent<FakeRow>();
    switch (kind) {
      case Kind::Stat: return Link(MakeButton<StatUpButtonAnim>("Up", kCentre, rowObj));
      case Kind::Pet: return Link(MakeButton<PetStatupButtonAnim>("Up", kCentre, rowObj));
      case Kind::Skill: return Link(MakeButton<SkillUpButtonAnim>("Up", kCentre, rowObj));
    }
    return nullptr;
  }
  // Frames after the press frame at which the row was called.
  std::vector<long> CallsAfter(long pressFrame) const {
    std::vector<long> out;
    for (long f : row->calls) out.push_back(f - pressFrame);
    return out;
  }
  long Press() {
    driver->Down(kCentre);
    Frames(1);
    return engine::Time::frameCount();
  }

  FakeRow* row = nullptr;
  GameObject* buttonObject = nullptr;

 private:
  template <class B>
  HoldToRepeat* Link(B* b) {
    b->SetParentObject(row);
    buttonObject = b->gameObject();
    return b;
  }
};

// The press frame's step counts. At fixed step 0.02 the holding time reaches 0.5 s at the
// 25th step; five 0.02 steps add up to just under 0.1, so the repeats come six steps apart
// (and an interval of 0.2 eleven steps apart).
TEST_F(HoldTest, RepeatsAfterHalfASecondAtTheRowsRate) {
  struct Case {
    const char* what;
    Kind kind;
    int32_t wave;
    bool paused;
    std::vector<long> calls;  // frames after the press frame, within 60 frames
  } const cases[] = {
      {"stat row past wave 5", Kind::Stat, 6, false, {29, 35, 41, 47, 53, 59}},
      {"stat row at wave 5", Kind::Stat, 5, false, {}},
      {"companion row at wave 1", Kind::Pet, 1, false, {29, 35, 41, 47, 53, 59}},
      {"skill row", Kind::Skill, 1, false, {34, 45, 56}},
      {"stat row, paused", Kind::Stat, 6, true, {29, 35, 41, 47, 53, 59}},
      {"companion row, paused", Kind::Pet, 1, true, {29, 35, 41, 47, 53, 59}},
      {"skill row, paused", Kind::Skill, 1, true, {}},
  };
  for (const Case& c : cases) {
    DataManager* dm = DataManager::instance();
    ASSERT_NE(dm, nullptr);
    dm->m_nLastPlayWave = c.wave;
    dm->GamePause(c.paused);
    MakeRow(c.kind, c.what);
    const long pressed = Press();
    Frames(60);
    EXPECT_EQ(CallsAfter(pressed), c.calls) << c.what;
    EXPECT_FLOAT_EQ(buttonObject->localScale().x, ButtonPressAnimation::kPressedSize) << c.what;
    driver->Up(kCentre);
    Frames(1);
    const size_t calls = row->calls.size();
    Frames(30);
    EXPECT_EQ(row->calls.size(), calls) << c.what << ": the release ends the repeat";
    dm->GamePause(false);
    GameObject::Destroy(row->gameObject());
    Frames(1);
  }
}

TEST_F(HoldTest, AWaveReachedWhileHoldingDoesNotStartTheRepeat) {
  DataManager::instance()->m_nLastPlayWave = 5;
  MakeRow(Kind::Stat, "Row");
  Press();
  Frames(5);
  DataManager::instance()->m_nLastPlayWave = 6;
  Frames(60);
  EXPECT_TRUE(row->calls.empty());
}

// Off the button nothing repeats; back on it the half second starts again.
TEST_F(HoldTest, TheRepeatRestsWhileTheFingerIsOffTheButton) {
  DataManager::instance()->m_nLastPlayWave = 6;
  HoldToRepeat* b = MakeRow(Kind::Stat, "Row");
  const long pressed = Press();
  Frames(30);
  ASSERT_EQ(CallsAfter(pressed), std::vector<long>({29}));
  driver->Move(kEmpty);
  Frames(60);
  EXPECT_EQ(row->calls.size(), 1u);
  EXPECT_TRUE(b->pressUpgradeFlag());

  driver->Move(kCentre);
  Frames(1);
  const long back = engine::Time::frameCount();
  row->calls.clear();
  Frames(40);
  EXPECT_EQ(CallsAfter(back), std::vector<long>({29, 35}));

  // Lifted off the button, anywhere: over at once.
  driver->Move(kEmpty);
  driver->Up(kEmpty);
  Frames(60);
  EXPECT_EQ(row->calls.size(), 2u);
  EXPECT_FALSE(b->pressUpgradeFlag());
}

// Lifted and pressed again within one frame: the old hold's routine has not seen the
// release yet, and must not run on beside the new one.
TEST_F(HoldTest, APressRightAfterAReleaseRepeatsOnce) {
  DataManager::instance()->m_nLastPlayWave = 6;
  MakeRow(Kind::Stat, "Row");
  Press();
  Frames(20);
  driver->Move(kEmpty);
  driver->Up(kEmpty);
  const long pressed = Press();
  Frames(40);
  EXPECT_EQ(CallsAfter(pressed), std::vector<long>({29, 35}));
  driver->Up(kCentre);
  Frames(1);
}

TEST_F(HoldTest, APressDuringTheClickAnimationNeverRepeats) {
  DataManager::instance()->m_nLastPlayWave = 6;
  MakeRow(Kind::Pet, "Row");
  Press();
  driver->Up(kCentre);
  Frames(2);
  Press();
  Frames(60);
  EXPECT_TRUE(row->calls.empty());
  driver->Up(kCentre);
  Frames(1);
}

// A template names the row by path; a copy of the row points at its own row.
TEST_F(HoldTest, TheRowTemplateLinksItsButtonToTheRow) {
  std::vector<std::string> errors;
  const auto t = engine::templates::Template::Parse("Row.json", R"({
    "name": "SkillRow",
    "components": [ { "type": "FakeRow" } ],
    "children": [ { "name": "Up", "components": [
      { "type": "Widget", "width": 200, "height": 100 },
      { "type": "BoxCollider" },
      { "type": "SkillUpButtonAnim", "parentObject": "" } ] } ] })",
                                                    &errors);
  ASSERT_TRUE(t) << (errors.empty() ? "" : errors.front());
  GameObject* first = engine::templates::Instantiate(*t, root);
  GameObject* copy = GameObject::Instantiate(first, root);
  first->SetActive(false);
  row = copy->GetComponent<FakeRow>();
  const auto* button = copy->FindChild("Up")->GetComponent<SkillUpButtonAnim>();
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->parentObject.get(), static_cast<ISkillUpgradeRow*>(row));
  Frames(1);
  const long pressed = Press();
  Frames(40);
  EXPECT_EQ(CallsAfter(pressed), std::vector<long>({34}));
  EXPECT_TRUE(first->GetComponent<FakeRow>()->calls.empty());
  driver->Up(kCentre);
  Frames(1);
}

}  // namespace
