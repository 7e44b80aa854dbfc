// The developer panel in the game binary, as a developer reaches it: the installation
// setting, the title, the panel's button, a count typed into its field and the materials
// button; the save tool reads the materials back.
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "../battle/headless_run_fixture.h"

namespace battletest {
namespace {

constexpr const char* kPanel = "UIRoot/PopupParent/CheetPopup(Clone)/Window/";

TEST_F(HeadlessRunTest, ATypedMaterialCountReachesTheSaveOnlyInDeveloperMode) {
  const std::string presses = std::string("--frames 1300 --quiet --press UIRoot/Hud/Developer/CheetButton@900 ") +
                              "--press '" + kPanel + "MaterialCount/Label@1000' --press 'type: 99999 @1010' --press '" +
                              kPanel + "MaterialButton@1020'";
  // After the first game's welcome story, and once the panel has scaled in, the field is
  // tapped, typed into and the button pressed.
  // Without the setting there is no button to press: the run says so and fails.
  const CommandResult refused = RunWithStderr(presses);
  EXPECT_EQ(refused.exitCode, 1) << refused.out;
  EXPECT_NE(refused.out.find("UIRoot/Hud/Developer/CheetButton@900 was not made: there is no such object"), std::string::npos) << refused.out;

  std::filesystem::remove_all(DataDir());
  std::ofstream(dir / "quillbarrow.conf", std::ios::app) << "developer.enabled = 1\n";
  const CommandResult made = RunWithStderr(presses);
  ASSERT_EQ(made.exitCode, 0) << made.out;
  const nlohmann::json save = DumpSave(SavePath());
  ASSERT_TRUE(save.contains("m_vHeroItemData")) << save.dump();
  // A fresh game holds none; the automatic player spends a few on equipment afterwards.
  for (size_t m = 0; m < 4; ++m) {
    const int32_t held = save["m_vHeroItemData"][m].get<int32_t>();
    EXPECT_GT(held, 99'000) << "material " << m;
    EXPECT_LE(held, 99'999) << "material " << m;
  }
}

}  // namespace
}  // namespace battletest
