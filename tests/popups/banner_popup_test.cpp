// The cross-promotion window from the game's own template: the random first pick, the
// banners and language variants by slot, the strip's buttons, the store pages, the pause
// held while it is open; and the continue notice.
#include <optional>
#include <string>
#include <vector>

#include "data/common_header.h"
#include "engine/core/random.h"
#include "engine/ui/panel.h"
#include "popups/banner_popup.h"
#include "popups/continue_popup.h"
#include "reward_popup_fixture.h"

namespace {

using DefineEnum::OrvCountryCode;
using DefineEnum::PopupAddType;
using DefineEnum::PopupType;
using Slot = BannerPopup::BannerType;

constexpr const char* kWindow = "BannerPopup(Clone)/Window/";

class BannerTest : public poptest::RewardPopupTest {
 public:
  void TearDown() override {
    CommonHeader::RestoreDefaultSettings();
    RewardPopupTest::TearDown();
  }
  BannerPopup* OpenBanner() { return Open<BannerPopup>(PopupType::BannerPopup); }
  // The index of the one shown object of the list; nothing when none or several show.
  static std::optional<size_t> OnlyShown(const std::vector<engine::Handle<engine::GameObject>>& list) {
    std::optional<size_t> shown;
    for (size_t i = 0; i < list.size(); ++i)
      if (list[i]->activeSelf()) {
        if (shown) return std::nullopt;
        shown = i;
      }
    return shown;
  }
  static bool NoneShown(const std::vector<engine::Handle<engine::GameObject>>& list) {
    for (const auto& g : list)
      if (g->activeSelf()) return false;
    return true;
  }
  void CloseAll() {
    pm->CloseAllPopup();
    Frames(30);
  }
};

TEST_F(BannerTest, EachRandomPickShowsExactlyOneBanner) {
  const struct {
    int scripted;
    Slot slot;
    size_t banner;
  } picks[] = {{0, Slot::Slot5, 0}, {1, Slot::Slot4, 1}, {2, Slot::Slot2, 2}};
  for (const auto& pick : picks) {
    engine::Random::Instance().ScriptInts({pick.scripted});
    BannerPopup* p = OpenBanner();
    ASSERT_TRUE(p);
    ASSERT_EQ(p->GameADs.size(), 5u);
    EXPECT_EQ(p->bannerType, pick.slot);
    EXPECT_EQ(OnlyShown(p->GameADs), pick.banner) << pick.scripted;
    CloseAll();
  }
}

TEST_F(BannerTest, EachSlotShowsItsBannerAndTheVariantOfThePlayersLanguage) {
  BannerPopup* p = OpenBanner();
  ASSERT_TRUE(p);
  struct Case {
    Slot slot;
    OrvCountryCode language;
    size_t banner;
    std::vector<engine::Handle<engine::GameObject>> BannerPopup::*variants;
    size_t variant;
  };
  const Case cases[] = {
      {Slot::Slot1, OrvCountryCode::KR, 4, &BannerPopup::Slot1Language, 0},
      {Slot::Slot1, OrvCountryCode::JP, 4, &BannerPopup::Slot1Language, 2},
      {Slot::Slot1, OrvCountryCode::TW, 4, &BannerPopup::Slot1Language, 1},
      {Slot::Slot1, OrvCountryCode::US, 4, &BannerPopup::Slot1Language, 1},
      {Slot::Slot4, OrvCountryCode::KR, 1, &BannerPopup::Slot4Language, 2},
      {Slot::Slot4, OrvCountryCode::JP, 1, &BannerPopup::Slot4Language, 3},
      {Slot::Slot4, OrvCountryCode::TW, 1, &BannerPopup::Slot4Language, 1},
      {Slot::Slot4, OrvCountryCode::FR, 1, &BannerPopup::Slot4Language, 0},
      {Slot::Slot4, OrvCountryCode::CN, 1, &BannerPopup::Slot4Language, 0},
      {Slot::Slot5, OrvCountryCode::KR, 0, &BannerPopup::Slot5Language, 0},
      {Slot::Slot5, OrvCountryCode::TW, 0, &BannerPopup::Slot5Language, 1},
      {Slot::Slot5, OrvCountryCode::JP, 0, &BannerPopup::Slot5Language, 2},
      {Slot::Slot2, OrvCountryCode::KR, 2, nullptr, 0},
      {Slot::Slot3, OrvCountryCode::US, 3, nullptr, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("slot " + std::to_string(DefineEnum::ToInt(c.slot)) + ", language " +
                 std::to_string(DefineEnum::ToInt(c.language)));
    dm->m_eCountryCode = c.language;
    p->GameChange(c.slot);
    EXPECT_EQ(p->bannerType, c.slot);
    EXPECT_EQ(OnlyShown(p->GameADs), c.banner);
    if (c.variants) {
      EXPECT_EQ(OnlyShown(p->*c.variants), c.variant);
    }
  }
  ASSERT_EQ(p->Slot4Language.size(), 4u);
  ASSERT_EQ(p->Slot5Language.size(), 3u);
  ASSERT_EQ(p->Slot1Language.size(), 3u);
  p->GameChange(Slot::Slot0);
  EXPECT_TRUE(NoneShown(p->GameADs));
  p->GameChange(Slot::Max);
  EXPECT_TRUE(NoneShown(p->GameADs));
}

TEST_F(BannerTest, TheStripSwitchesGamesAndTheBannerOpensTheShownGamesStorePage) {
  ASSERT_TRUE(CommonHeader::ApplySettings([](std::string_view key) -> std::optional<std::string> {
                if (key == "promo.package2") return "org.example.tides";
                if (key == "promo.package3") return "bad id; rm";
                return std::nullopt;
              }) == std::vector<std::string>{"promo.package3"});
  BannerPopup* p = OpenBanner();
  ASSERT_TRUE(p);
  const struct {
    int button;
    Slot slot;
    const char* page;
  } cases[] = {
      {1, Slot::Slot5, "market://details?id=com.marrowby.pebblewizard"},
      {2, Slot::Slot4, "market://details?id=com.marrowby.starlingforge"},
      {3, Slot::Slot2, "market://details?id=org.example.tides"},
      {4, Slot::Slot1, "market://details?id=com.marrowby.lanternkeep"},
      {5, Slot::Slot0, "market://details?id=com.marrowby.quillbarrow"},
  };
  std::vector<std::string> pages;
  for (const auto& c : cases) {
    ASSERT_TRUE(Click(std::string(kWindow) + "BottomScrollView/GameButton" + std::to_string(c.button)));
    EXPECT_EQ(p->bannerType, c.slot) << c.button;
    ASSERT_TRUE(Click(std::string(kWindow) + "BannerButton"));
    pages.push_back(c.page);
    EXPECT_EQ(backend->openedUrls(), pages);
  }
  EXPECT_TRUE(NoneShown(p->GameADs)) << "the fifth button shows this game's own picture";
  EXPECT_TRUE(pm->IsActivePopup(PopupType::BannerPopup));
  // The slot no button picks keeps its default package; no slot sends a click report.
  EXPECT_EQ(BannerPopup::StoreAddress(Slot::Slot3), "market://details?id=com.marrowby.mossbackderby");
  EXPECT_EQ(BannerPopup::StoreAddress(Slot::Max), "");
}

TEST_F(BannerTest, TheGameIsPausedWhileOpenAndBothClosingsResumeIt) {
  for (const bool backKey : {false, true}) {
    dm->GamePause(false);
    BannerPopup* p = OpenBanner();
    ASSERT_TRUE(p);
    EXPECT_TRUE(dm->m_bGamePause);
    p->Image->SetAlpha(0.5f);
    Frames(1);
    EXPECT_FLOAT_EQ(p->Image->alpha(), 1.f) << "the banner stays opaque while open";
    if (backKey) {
      EXPECT_TRUE(pm->AndroidBackKeyPopupCheck());
    } else {
      ASSERT_TRUE(Click(std::string(kWindow) + "CloseButton"));
    }
    EXPECT_TRUE(p->closeFlag);
    EXPECT_FALSE(dm->m_bGamePause) << (backKey ? "back key" : "close button");
    Frames(30);
    EXPECT_FALSE(pm->IsActivePopup(PopupType::BannerPopup));
  }
}

TEST_F(BannerTest, TheStripDrawsOverTheWindow) {
  BannerPopup* p = OpenBanner();
  ASSERT_TRUE(p);
  engine::ui::UiContext window, button;
  ASSERT_TRUE(engine::ui::ResolveContext(p->gameObject()->FindChild("Window"), &window));
  ASSERT_TRUE(engine::ui::ResolveContext(p->BottomScrollView->gameObject()->FindChild("GameButton1"), &button));
  EXPECT_GT(button.renderQueue, window.renderQueue);
  const engine::ui::Panel& own = *p->m_Panel;
  EXPECT_EQ(p->BottomScrollView->startingRenderQueue(), own.startingRenderQueue().value_or(0) + 10);
  EXPECT_EQ(p->BottomScrollView->depth(), own.depth() + 20);
  EXPECT_EQ(p->BottomScrollView->sortingOrder(), own.sortingOrder() + 1);
}

TEST_F(BannerTest, TheContinueNoticeResumesTheGame) {
  auto* p = Open<ContinuePopup>(PopupType::ContinuePopup);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->ContinueLabel->text(), "Continue");
  dm->GamePause(true);
  ASSERT_TRUE(Click("ContinuePopup(Clone)/Window/ContinueButton", 30));
  EXPECT_FALSE(dm->m_bGamePause);
  EXPECT_FALSE(pm->IsActivePopup(PopupType::ContinuePopup));
}

}  // namespace
