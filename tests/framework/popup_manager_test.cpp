// The popup stack: bands, the busy flag, stacking changes, the dim fade, the back key,
// toasts, and what happens to popups that die without closing.
#include <memory>
#include <vector>

#include "engine/core/input.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/ui/panel.h"
#include "engine/ui/tween.h"
#include "framework/framework_fixture.h"
#include "framework/popup/popup_base.h"
#include "framework/popup/popup_manager.h"
#include "framework/popup_assets.h"

namespace {

using DefineEnum::PopupAddType;
using DefineEnum::PopupType;
using engine::GameObject;
using fwtest::FixturePopup;
using OrvPopup::PopupManager;

class BackKeyListener : public engine::Component {
  QB_COMPONENT(BackKeyListener)
 public:
  void Update() override {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape))
      results.push_back(PopupManager::instance()->AndroidBackKeyPopupCheck());
  }
  std::vector<bool> results;
};

class PopupManagerTest : public fwtest::FrameworkTest {
 public:
  void SetUp() override {
    FrameworkTest::SetUp();
    assets = std::make_unique<fwtest::PopupAssets>();
    for (const char* name : {"ExitPopup", "GoldBuyPopup", "CouponPopup"}) assets->AddPopup(name);
    pm = PopupScene();
  }
  void TearDown() override {
    FrameworkTest::TearDown();
    assets.reset();
  }

  static FixturePopup* Fixture(GameObject* g) { return g ? g->GetComponent<FixturePopup>() : nullptr; }
  static std::pair<int, int> Band(GameObject* g) {
    const auto* panel = g->GetComponent<engine::ui::Panel>();
    return {panel->startingRenderQueue().value_or(-1), panel->depth()};
  }
  static float WindowScale(GameObject* g) { return g->FindChild("Window")->localScale().x; }
  bool Stacked(const GameObject* g) const {
    for (const auto& h : pm->PopupList)
      if (h.get() == g) return true;
    return false;
  }
  bool BlockerShown() const { return pm->TouchBlockingObject->activeSelf(); }
  // An open popup of the kind, its opening finished.
  GameObject* Opened(PopupType type) {
    GameObject* g = pm->CreatePopup(type, PopupAddType::Overlap);
    Frames(30);
    return g;
  }

  std::unique_ptr<fwtest::PopupAssets> assets;
  PopupManager* pm = nullptr;
};

TEST_F(PopupManagerTest, TwoOverlapRequestsInOneFrameTakeConsecutiveBandSlots) {
  GameObject* a = pm->CreatePopup(PopupType::ExitPopup, PopupAddType::Overlap);
  GameObject* b = pm->CreatePopup(PopupType::GoldBuyPopup, PopupAddType::Overlap);
  ASSERT_TRUE(a && b);
  EXPECT_EQ(Band(a), std::make_pair(3501, 15));
  EXPECT_EQ(Band(b), std::make_pair(3551, 18));
  EXPECT_EQ(pm->PanelDepth, 3601);
  EXPECT_EQ(pm->PopupCreateTotalPanelDepthNumber, 21);
  EXPECT_EQ(pm->PopupOpenCount(), 2);
  EXPECT_FALSE(pm->PopupUseTouchImpossible);
  EXPECT_TRUE(BlockerShown());
  EXPECT_EQ(Fixture(a)->ePopupType, PopupType::ExitPopup);
  EXPECT_EQ(Fixture(b)->createInits, 1);  // placed before CreatePopup returned
  EXPECT_EQ(Fixture(b)->starts, 0);
  EXPECT_EQ(pm->PopupPath, "Prefab/Popup/GoldBuyPopup");
  EXPECT_TRUE(Fixture(a)->BackgroundObject->activeSelf());
  EXPECT_FLOAT_EQ(WindowScale(a), 0);  // stands at the start of its opening
  Frames(30);
  EXPECT_FLOAT_EQ(WindowScale(a), 1);
  EXPECT_FLOAT_EQ(WindowScale(b), 1);
  EXPECT_TRUE(pm->IsActivePopup(PopupType::GoldBuyPopup));
  EXPECT_FALSE(pm->IsActivePopup(PopupType::CouponPopup));
}

TEST_F(PopupManagerTest, DimBackgroundFadesOnRealTime) {
  backend->SetFramePeriod(0.05);
  Frames(1);
  engine::Time::SetTimeScale(0);  // a paused game does not stop the fade
  const double start = engine::Time::realtimeSinceStartup();
  GameObject* a = pm->CreatePopup(PopupType::ExitPopup, PopupAddType::Overlap);
  EXPECT_FLOAT_EQ(pm->DimAlpha(), 0);
  for (int i = 0; i < 7; ++i) {
    Frames(1);
    const float e = static_cast<float>(engine::Time::realtimeSinceStartup() - start);
    EXPECT_NEAR(pm->DimAlpha(), e < 0.25f ? 2.8f * e : 0.7f, 1e-4) << "frame " << i;
  }
  // Closing the only popup fades it out.
  Fixture(a)->ClosePopup();
  const double closed = engine::Time::realtimeSinceStartup();
  Frames(2);
  const float e = static_cast<float>(engine::Time::realtimeSinceStartup() - closed);
  EXPECT_NEAR(pm->DimAlpha(), 0.7f - 2.8f * e, 1e-4);
  Frames(4);
  EXPECT_FLOAT_EQ(pm->DimAlpha(), 0);
  ASSERT_GE(RunUntil([&] { return pm->PopupOpenCount() == 0; }), 0);  // the closing wait runs on, paused or not
  EXPECT_FALSE(BlockerShown());
  EXPECT_EQ(pm->PanelDepth, 3501);
}

TEST_F(PopupManagerTest, PushPlacesTheNewPopupWhenThePreviousIsKeptAndDeletingItReopensThePrevious) {
  GameObject* a = Opened(PopupType::ExitPopup);
  pm->CreateToast("its opening ends while the push still waits");
  Frames(3);
  GameObject* b = pm->CreatePopup(PopupType::GoldBuyPopup, PopupAddType::Push);
  ASSERT_NE(b, nullptr);
  EXPECT_FALSE(Stacked(b));
  EXPECT_TRUE(pm->PopupUseTouchImpossible);
  EXPECT_EQ(pm->CreatePopup(PopupType::CouponPopup, PopupAddType::Overlap), nullptr);
  EXPECT_EQ(pm->CreateTextPopup("refused", PopupAddType::Overlap), nullptr);

  int frames = 0;
  while (!Fixture(a)->m_bKeepCompleteFlag) {
    EXPECT_FALSE(Stacked(b)) << "placed before the previous popup's wait ended";
    EXPECT_EQ(pm->CreatePopup(PopupType::CouponPopup, PopupAddType::Overlap), nullptr);
    Frames(1);
    ASSERT_LT(++frames, 100);
  }
  Frames(1);
  ASSERT_TRUE(Stacked(b));
  EXPECT_EQ(Band(b), std::make_pair(3551, 18));
  EXPECT_FALSE(pm->PopupUseTouchImpossible);
  EXPECT_FLOAT_EQ(WindowScale(a), 0);  // kept, hidden by its reversed tween
  Frames(30);

  Fixture(b)->ClosePopup();
  ASSERT_GE(RunUntil([&] { return !Stacked(b); }), 0);
  EXPECT_EQ(pm->PanelDepth, 3551);
  EXPECT_TRUE(Fixture(a)->m_bShowInit);  // reopened after the frame that deleted b
  Frames(30);
  EXPECT_FLOAT_EQ(WindowScale(a), 1);
  EXPECT_EQ(pm->PopupOpenCount(), 1);
}

TEST_F(PopupManagerTest, WaitsCountFramesNotSeconds) {
  std::vector<int> frames;
  for (double period : {1.0 / 60, 1.0 / 30}) {
    backend->SetFramePeriod(period);
    GameObject* a = Opened(PopupType::ExitPopup);
    Fixture(a)->KeepAndDeletePopup(false);
    frames.push_back(RunUntil([&] { return Fixture(a)->m_bKeepCompleteFlag; }));
    pm->CloseAllPopup();
    Frames(30);
  }
  EXPECT_EQ(frames[0], frames[1]);
  EXPECT_NEAR(frames[0], 0.3 / 0.02, 1.0);
}

TEST_F(PopupManagerTest, PrevDeleteReplacesTheTopAndLeavesTheBandOneSlotHigher) {
  const engine::Handle<GameObject> a(Opened(PopupType::ExitPopup));
  GameObject* b = pm->CreatePopup(PopupType::GoldBuyPopup, PopupAddType::PrevDelete);
  EXPECT_EQ(pm->CreatePopup(PopupType::CouponPopup, PopupAddType::Overlap), nullptr);
  ASSERT_GE(RunUntil([&] { return Stacked(b); }), 0);
  Frames(1);
  EXPECT_EQ(pm->PopupOpenCount(), 1);
  EXPECT_EQ(Band(b), std::make_pair(3551, 18));
  EXPECT_TRUE(a.expired());
  Fixture(b)->ClosePopup();
  ASSERT_GE(RunUntil([&] { return pm->PopupOpenCount() == 0; }), 0);
  EXPECT_EQ(pm->PanelDepth, 3551);
  EXPECT_EQ(pm->PopupCreateTotalPanelDepthNumber, 18);
  pm->PopupReset();
  EXPECT_EQ(pm->PanelDepth, 3501);
  EXPECT_EQ(pm->PopupCreateTotalPanelDepthNumber, 15);
}

TEST_F(PopupManagerTest, TheTwentySixthToastOfACycleStartsTheBandAgain) {
  for (int i = 0; i < 26; ++i) pm->CreateToast("toast " + std::to_string(i));
  ASSERT_EQ(pm->ToastPopupList.size(), 26u);
  EXPECT_EQ(Band(pm->ToastPopupList[0].get()), std::make_pair(4001, 55));
  EXPECT_EQ(Band(pm->ToastPopupList[24].get()), std::make_pair(4049, 79));
  EXPECT_EQ(Band(pm->ToastPopupList[25].get()), std::make_pair(4001, 55));
  EXPECT_EQ(pm->PopupOpenCount(), 0);  // toasts are not stacked
  EXPECT_FALSE(BlockerShown());
  pm->DeletePrevToast();
  Frames(1);
  EXPECT_TRUE(pm->ToastPopupList.empty());
}

TEST_F(PopupManagerTest, BackKeyOnAnEmptyStackHidesTheBannerAndReportsNoPopup) {
  int bannerHides = 0;
  pm->SetBottomBannerHide([&] { ++bannerHides; });
  auto* listener = GameObject::Create("Listener")->AddComponent<BackKeyListener>();
  Frames(1);
  backend->QueueKeyPress(engine::KeyCode::Escape);
  Frames(1);
  EXPECT_EQ(listener->results, std::vector<bool>{false});
  EXPECT_EQ(bannerHides, 1);
}

TEST_F(PopupManagerTest, BackKeyClosesOnlyTheTopPopupThroughItsDelegate) {
  int bannerHides = 0, closedA = 0, closedB = 0;
  pm->SetBottomBannerHide([&] { ++bannerHides; });
  auto* listener = GameObject::Create("Listener")->AddComponent<BackKeyListener>();
  GameObject* a = Opened(PopupType::ExitPopup);
  GameObject* b = Opened(PopupType::GoldBuyPopup);
  Fixture(a)->DeleteDelegate = [&] { ++closedA; };
  Fixture(b)->DeleteDelegate = [&] { ++closedB; };

  backend->QueueKeyPress(engine::KeyCode::Escape);
  Frames(1);
  EXPECT_EQ(listener->results, std::vector<bool>{true});
  EXPECT_EQ(bannerHides, 1);
  EXPECT_EQ(closedB, 1);
  EXPECT_EQ(closedA, 0);
  // The back key again while the top still closes: consumed, nothing closes twice.
  backend->QueueKeyPress(engine::KeyCode::Escape);
  Frames(2);
  EXPECT_EQ(closedB, 1);
  ASSERT_GE(RunUntil([&] { return !Stacked(b); }), 0);
  EXPECT_EQ(pm->PopupOpenCount(), 1);
  EXPECT_EQ(pm->PanelDepth, 3551);

  backend->QueueKeyPress(engine::KeyCode::Escape);
  Frames(1);
  EXPECT_EQ(closedA, 1);
  ASSERT_GE(RunUntil([&] { return pm->PopupOpenCount() == 0; }), 0);
  EXPECT_FALSE(BlockerShown());
}

TEST_F(PopupManagerTest, ClosingTwiceInOneFrameClosesOnce) {
  Opened(PopupType::ExitPopup);
  GameObject* b = Opened(PopupType::GoldBuyPopup);
  int delegateCalls = 0;
  Fixture(b)->DeleteDelegate = [&] { ++delegateCalls; };
  Fixture(b)->ClosePopup();           // its button
  Fixture(b)->AndroidBackKeyPopup();  // and the back key in the same frame
  EXPECT_EQ(delegateCalls, 0);
  ASSERT_GE(RunUntil([&] { return !Stacked(b); }), 0);
  Frames(20);
  EXPECT_EQ(pm->PopupOpenCount(), 1);
  EXPECT_EQ(pm->PanelDepth, 3551);  // one band slot given back, not two
  EXPECT_EQ(pm->PopupCreateTotalPanelDepthNumber, 18);
}

TEST_F(PopupManagerTest, RequestsWithoutATemplateReturnNothingAndLeaveTheManagerFree) {
  assets->assets().Write("Prefab/Popup/CheetPopup.json",
                         R"({ "name": "CheetPopup", "components": [ { "type": "Panel" } ] })");
  const std::vector<PopupType> refused = {
      PopupType::EquipTextPopup,   // no template of its own and none used before
      PopupType::BannerPopup,      // no template file
      PopupType::CheetPopup,       // a template without a popup component
      static_cast<PopupType>(17),  // the reserved value
      PopupType::Max,
      static_cast<PopupType>(-3),
  };
  for (PopupType type : refused) {
    logged.clear();
    EXPECT_EQ(pm->CreatePopup(type, PopupAddType::Push), nullptr) << DefineEnum::ToInt(type);
    EXPECT_FALSE(pm->PopupUseTouchImpossible) << DefineEnum::ToInt(type);
    EXPECT_NE(logged.find("PopupManager"), std::string::npos) << DefineEnum::ToInt(type);
    Frames(1);
    EXPECT_EQ(pm->PopupOpenCount(), 0);
    EXPECT_FLOAT_EQ(pm->DimAlpha(), 0);
    EXPECT_FALSE(BlockerShown());
  }
  EXPECT_NE(pm->CreatePopup(PopupType::ExitPopup, PopupAddType::Overlap), nullptr);
  // EquipTextPopup takes the template of the previous request.
  GameObject* again = pm->CreatePopup(PopupType::EquipTextPopup, PopupAddType::Overlap);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->name(), "ExitPopup(Clone)");
}

TEST_F(PopupManagerTest, AnUnusableTemplateIsLookedForAndReportedOnceWhateverTheRetries) {
  // Openers such as the hurdle reward ask again at every frame of a lost wave's window.
  assets->assets().Write("Prefab/Popup/CheetPopup.json",
                         R"({ "name": "CheetPopup", "components": [ { "type": "Panel" } ] })");
  const auto lines = [this](const std::string& word) {
    size_t n = 0;
    for (size_t at = logged.find(word); at != std::string::npos; at = logged.find(word, at + 1)) ++n;
    return n;
  };
  for (PopupType type : {PopupType::BannerPopup, PopupType::CheetPopup}) {
    const std::string name = DefineEnum::PopupTypeName(type);
    logged.clear();
    for (int frame = 0; frame < 200; ++frame) {
      EXPECT_EQ(pm->CreatePopup(type, PopupAddType::Overlap), nullptr);
      Frames(1);
    }
    EXPECT_EQ(lines("PopupManager: "), 1u) << name << logged;
    EXPECT_LE(lines(name), 2u) << name << logged;  // the manager's line and the cache's at most
    EXPECT_FALSE(pm->PopupUseTouchImpossible);
  }
  // A usable kind still opens.
  EXPECT_NE(pm->CreatePopup(PopupType::ExitPopup, PopupAddType::Overlap), nullptr);
}

TEST_F(PopupManagerTest, PopupsGoneWithTheirSceneLeaveTheStackAndFreeAWaitingPush) {
  engine::SceneManager::RegisterScene("PopupTestNext", [this] { PopupScene(); });
  Opened(PopupType::ExitPopup);
  GameObject* pushed = pm->CreatePopup(PopupType::GoldBuyPopup, PopupAddType::Push);
  ASSERT_NE(pushed, nullptr);
  engine::SceneManager::LoadScene("PopupTestNext");
  Frames(3);
  EXPECT_FALSE(pm->PopupUseTouchImpossible);  // the waiting push went with its scene
  int bannerHides = 0;
  pm->SetBottomBannerHide([&] { ++bannerHides; });
  EXPECT_FALSE(pm->AndroidBackKeyPopupCheck());
  EXPECT_EQ(pm->PopupOpenCount(), 0);

  GameObject* next = pm->CreatePopup(PopupType::CouponPopup, PopupAddType::Push);
  ASSERT_NE(next, nullptr);
  EXPECT_TRUE(Stacked(next));  // nothing left to wait for
  EXPECT_EQ(Band(next), std::make_pair(3501, 15));
  EXPECT_TRUE(BlockerShown());
}

TEST_F(PopupManagerTest, APushOverAPopupDestroyedMeanwhileIsPlacedAtOnce) {
  GameObject* a = Opened(PopupType::ExitPopup);
  GameObject* b = pm->CreatePopup(PopupType::GoldBuyPopup, PopupAddType::Push);
  Frames(2);
  GameObject::Destroy(a);
  Frames(2);
  EXPECT_TRUE(Stacked(b));
  EXPECT_EQ(pm->PopupOpenCount(), 1);
  EXPECT_FALSE(pm->PopupUseTouchImpossible);
  EXPECT_EQ(Band(b), std::make_pair(3501, 15));
  EXPECT_TRUE(BlockerShown());
}

TEST_F(PopupManagerTest, CloseAllClosesThePopupsAndLeavesTheToasts) {
  Opened(PopupType::ExitPopup);
  Opened(PopupType::GoldBuyPopup);
  pm->CreateToast("still here");
  pm->CloseAllPopup();
  EXPECT_FLOAT_EQ(pm->DimAlpha(), 0);
  ASSERT_GE(RunUntil([&] { return pm->PopupOpenCount() == 0; }, 40), 0);
  EXPECT_FALSE(BlockerShown());
  EXPECT_EQ(pm->PanelDepth, 3501);
  ASSERT_EQ(pm->ToastPopupList.size(), 1u);
  EXPECT_TRUE(pm->ToastPopupList[0]);
}

}  // namespace
