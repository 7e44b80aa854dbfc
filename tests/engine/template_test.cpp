#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/instantiate.h"
#include "engine/templates/remap.h"
#include "engine/templates/template_cache.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "ui_fixture.h"

namespace {

enum class Placement { Left, Right };

}  // namespace

namespace engine::templates {
template <>
struct EnumNames<Placement> {
  static constexpr bool kHasNames = true;
  static const std::vector<std::pair<const char*, Placement>>& Table() {
    static const std::vector<std::pair<const char*, Placement>> t = {{"Left", Placement::Left},
                                                                     {"Right", Placement::Right}};
    return t;
  }
};
}  // namespace engine::templates

namespace {

using engine::GameObject;
using engine::templates::Template;
using engine::templates::TemplateCache;

class DemoPopup : public engine::Component {
  QB_COMPONENT(DemoPopup)
 public:
  void Awake() override {
    titleAtAwake = m_TitleLabel ? m_TitleLabel->text() : "(unbound)";
    bodyChildrenAtAwake = m_Body ? static_cast<int>(m_Body->childCount()) : -1;
  }
  void RemapReferences(const engine::CloneMap& map) override {
    engine::templates::Remap(m_TitleLabel, map);
    engine::templates::Remap(m_Body, map);
  }
  void ClosePopup() {
    ++closes;
    GameObject::Destroy(gameObject());
  }

  std::string m_strTitle;
  int m_nCount = 0;
  float m_fScale = 1;
  std::vector<int> m_vSteps;
  engine::Handle<engine::ui::Label> m_TitleLabel;
  GameObject* m_Body = nullptr;
  engine::Color m_Tint;
  Placement m_ePlacement = Placement::Left;

  std::string titleAtAwake;
  int bodyChildrenAtAwake = -2;
  static inline int closes = 0;
};

QB_REGISTER_COMPONENT(DemoPopup) {
  r.Field("m_strTitle", &DemoPopup::m_strTitle);
  r.Field("m_nCount", &DemoPopup::m_nCount);
  r.Field("m_fScale", &DemoPopup::m_fScale);
  r.Field("m_vSteps", &DemoPopup::m_vSteps);
  r.Field("m_TitleLabel", &DemoPopup::m_TitleLabel);
  r.Field("m_Body", &DemoPopup::m_Body);
  r.Field("m_Tint", &DemoPopup::m_Tint);
  r.Field("m_ePlacement", &DemoPopup::m_ePlacement);
  r.Method("ClosePopup", &DemoPopup::ClosePopup);
}

class TemplateTest : public qbtest::UiTest {
 public:
  void SetUp() override {
    UiTest::SetUp();
    savedRoot = engine::Resources::Root();
    engine::Resources::SetRoot(std::string(QB_TEST_SOURCE_DIR) + "/engine/fixtures");
    engine::log::SetCapture(&logged);
    DemoPopup::closes = 0;
  }
  void TearDown() override {
    engine::log::SetCapture(nullptr);
    engine::Resources::SetRoot(savedRoot);
    UiTest::TearDown();
  }
  std::string savedRoot;
  std::string logged;
};

TEST_F(TemplateTest, BuildsTheTreeWithFieldsReferencesAndBindings) {
  GameObject* popup = engine::templates::Instantiate("Prefab/Demo/TextPopup", root);
  ASSERT_NE(popup, nullptr) << logged;
  EXPECT_EQ(popup->name(), "TextPopup(Clone)");
  EXPECT_EQ(popup->layer(), 5);
  auto* panel = popup->GetComponent<engine::ui::Panel>();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->depth(), 15);
  EXPECT_EQ(panel->startingRenderQueue(), 3501);

  auto* p = popup->GetComponent<DemoPopup>();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->m_strTitle, "Notice");
  EXPECT_EQ(p->m_nCount, 3);
  EXPECT_FLOAT_EQ(p->m_fScale, 0.5f);
  EXPECT_EQ(p->m_vSteps, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(p->m_Body, popup->FindChild("Body"));
  EXPECT_EQ(p->m_TitleLabel.get(), popup->FindChild("Body/Title")->GetComponent<engine::ui::Label>());
  EXPECT_NEAR(p->m_Tint.r, 1.0f, 1e-6);
  EXPECT_NEAR(p->m_Tint.g, 128 / 255.0f, 1e-6);
  EXPECT_NEAR(p->m_Tint.a, 64 / 255.0f, 1e-6);
  EXPECT_EQ(p->m_ePlacement, Placement::Right);
  // Awake ran once the whole tree stood: the reference and the children were there.
  EXPECT_EQ(p->titleAtAwake, "Title");
  EXPECT_EQ(p->bodyChildrenAtAwake, 3);

  GameObject* title = popup->FindChild("Body/Title");
  EXPECT_EQ(title->localPosition(), (engine::Vec3{0, 100, 0}));
  EXPECT_EQ(popup->FindChild("Body/Close")->tag(), "CloseButton");
  GameObject* hidden = popup->FindChild("Body/Hidden");
  EXPECT_FALSE(hidden->activeSelf());
  EXPECT_FALSE(hidden->GetComponent<engine::ui::Label>()->enabled());
  EXPECT_EQ(popup->FindChild("Body")->GetComponent<engine::ui::Sprite>()->spriteName(), "popup_bg");

  // The bound click closes the popup.
  Frames(1);
  std::string why;
  EXPECT_TRUE(driver->Click("UIRoot/TextPopup(Clone)/Body/Close", &why)) << why;
  EXPECT_EQ(DemoPopup::closes, 1);
  EXPECT_EQ(driver->Find("UIRoot/TextPopup(Clone)"), nullptr);
}

TEST_F(TemplateTest, ClonesOfTemplateObjectsBindTheirOwnParts) {
  GameObject* original = engine::templates::Instantiate("Prefab/Demo/TextPopup", root);
  ASSERT_NE(original, nullptr);
  original->SetLocalPosition({-200, 0, 0});
  GameObject* clone = GameObject::Instantiate(original, {200, 0, 0}, {}, root);
  auto* p = clone->GetComponent<DemoPopup>();
  EXPECT_EQ(p->m_Body, clone->FindChild("Body"));
  EXPECT_EQ(p->m_TitleLabel.get(), clone->FindChild("Body/Title")->GetComponent<engine::ui::Label>());
  Frames(1);
  // The clone's button closes the clone, not the original.
  ASSERT_TRUE(driver->Click("UIRoot/TextPopup(Clone)(Clone)/Body/Close"));
  EXPECT_EQ(driver->Find("UIRoot/TextPopup(Clone)(Clone)"), nullptr);
  EXPECT_NE(driver->Find("UIRoot/TextPopup(Clone)"), nullptr);
}

TEST_F(TemplateTest, TemplatesAreReadOncePerPath) {
  auto a = TemplateCache::Load("Prefab/Demo/TextPopup");
  auto b = TemplateCache::Load("Prefab/Demo/TextPopup");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a.get(), b.get());
}

TEST_F(TemplateTest, BrokenFilesAreLoadErrorsNamingTheFile) {
  EXPECT_EQ(engine::templates::Instantiate("Prefab/Demo/Broken", root), nullptr);
  EXPECT_NE(logged.find("Prefab/Demo/Broken.json: /Root/Panel/Button: unknown component 'Foo'"), std::string::npos)
      << logged;
  EXPECT_EQ(TemplateCache::Load("Prefab/Demo/Missing"), nullptr);
  EXPECT_NE(TemplateCache::Error("Prefab/Demo/Missing").find("Prefab/Demo/Missing.json: no such template"),
            std::string::npos);
  // Asked again, the cache answers from what it learnt and tells it no more.
  logged.clear();
  EXPECT_EQ(TemplateCache::Load("Prefab/Demo/Missing"), nullptr);
  EXPECT_EQ(logged, "");
  EXPECT_NE(TemplateCache::Error("Prefab/Demo/Missing"), "");
  EXPECT_EQ(TemplateCache::Load("../secret"), nullptr);
  EXPECT_EQ(root->childCount(), 0u);  // nothing half-built is left
}

TEST(TemplateParse, EachMistakeIsReportedWithItsPlace) {
  struct Case {
    const char* json;
    const char* expected;
  };
  const std::vector<Case> cases = {
      {R"({"name":"R","components":[{"type":"DemoPopup","m_nCont":1}]})",
       "X.json: /R: DemoPopup: unknown field 'm_nCont'"},
      {R"({"name":"R","components":[{"type":"DemoPopup","m_nCount":"3"}]})",
       "X.json: /R: DemoPopup.m_nCount: expected a whole number, got text"},
      {R"({"name":"R","components":[{"type":"DemoPopup","m_nCount":9999999999}]})", "m_nCount: number out of range"},
      {R"({"name":"R","components":[{"type":"DemoPopup","m_vSteps":[1,"a"]}]})",
       "m_vSteps: [1]: expected a whole number"},
      {R"({"name":"R","components":[{"type":"DemoPopup","m_Body":"Nope"}]})", "/R: DemoPopup.m_Body: no object 'Nope'"},
      {R"({"name":"R","components":[{"type":"DemoPopup","m_TitleLabel":"S"}],
          "children":[{"name":"S","components":[{"type":"Sprite"}]}]})",
       "DemoPopup.m_TitleLabel: no Label on 'S'"},
      {R"({"name":"R","components":[{"type":"DemoPopup","m_Body":"A"}],"children":[{"name":"A"},{"name":"A"}]})",
       "'A' is ambiguous"},
      {R"({"name":"R","components":[{"type":"DemoPopup","m_ePlacement":"Up"}]})",
       "unknown value 'Up' (one of Left, Right)"},
      {R"({"name":"R","components":[{"type":"DemoPopup","m_Tint":"#GG0000"}]})", "m_Tint: expected a colour"},
      {R"({"name":"R","children":[{"name":"B","components":[{"type":"Button","onClick":[
          {"target":"","component":"DemoPopup","method":"Nope"}]}]}]})",
       "/R/B: Button.onClick: [0]: component 'DemoPopup' has no method 'Nope'"},
      {R"({"name":"R","children":[{"name":"B","components":[{"type":"Button","onClick":[
          {"target":"","component":"DemoPopup","method":"ClosePopup"}]}]}]})",
       "/R/B: Button.onClick: [0]: no DemoPopup on ''"},
      {R"({"name":"R","childs":[]})", "/R: unknown key 'childs'"},
      {R"({"name":"R","position":[1]})", "/R: 'position': expected a list of 2 to 3 numbers"},
      {R"({"name":"R","components":[{"type":"Tweener"}]})", "component 'Tweener' cannot be created"},
      {R"({"name":"R","components":[{"sprite":"x"}]})", "a component needs a 'type'"},
      {R"({"name":"R", )", "X.json: /: not valid JSON"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> errors;
    EXPECT_EQ(Template::Parse("X.json", c.json, &errors), nullptr) << c.json;
    std::string all;
    for (const auto& e : errors) all += e + "\n";
    EXPECT_NE(all.find(c.expected), std::string::npos) << "wanted: " << c.expected << "\ngot: " << all;
  }
}

}  // namespace
