// The game binary: parses the options, picks a backend and runs the frame loop.
#include <CLI/CLI.hpp>

#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>

#include "app/autopilot.h"
#include "app/game_names.h"
#include "app/installation_settings.h"
#include "app/open_popup.h"
#include "app/options.h"
#include "app/press_script.h"
#include "app/progress_report.h"
#include "app/run_state.h"
#include "app/scenes.h"
#include "battle/game_main.h"
#include "engine/audio/audio_recorder.h"
#include "engine/backend/headless/headless_backend.h"
#include "engine/core/config.h"
#include "engine/core/engine.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/settings.h"
#include "engine/render/renderer.h"
#include "engine/ui/demo_scene.h"
#include "monsters/effects/effect_demo_scene.h"
#include "popups/popup_demo_scene.h"
#ifdef QB_WITH_SDL
#include "engine/backend/sdl/sdl_audio.h"
#include "engine/backend/sdl/sdl_backend.h"
#endif

namespace {

std::unique_ptr<engine::Backend> MakeBackend(const app::Options& o, int* exitCode) {
  if (o.headless) return std::make_unique<engine::HeadlessBackend>();
#ifdef QB_WITH_SDL
  auto sdl = std::make_unique<engine::SdlBackend>();
  std::string error;
  if (!sdl->Init(&error)) {
    std::cerr << "quillbarrow: " << error << "\n"
              << "No window can be opened here. Run with --headless to play without a window.\n";
    *exitCode = 2;
    return nullptr;
  }
  return sdl;
#else
  std::cerr << "quillbarrow: this build has no window backend; run with --headless\n";
  *exitCode = 2;
  return nullptr;
#endif
}

// Sound through SDL_mixer in the window; headless keeps a silent device that records nothing.
void InstallAudio(const app::Options& o) {
#ifdef QB_WITH_SDL
  if (!o.headless && engine::InstallSdlAudio()) return;
#endif
  (void)o;
  engine::RecordingAudioDevice::Install(false);
}

// The frame loop; without a window, or with --auto, the autopilot presses the battle's
// start and next buttons.
long RunGame(engine::Engine& eng, const app::Options& o, std::vector<app::ScriptedPress> presses, int* exitCode) {
  std::optional<app::Autopilot> autopilot;
  if ((o.headless || o.autoPlay) && o.demo.empty()) autopilot.emplace(eng);
  std::optional<app::ProgressReport> progress;
  if (o.headless && !o.quiet && o.demo.empty()) progress.emplace(std::cerr);
  std::optional<app::PressScript> script;
  if (!presses.empty()) script.emplace(eng, std::move(presses));
  std::vector<app::ScriptedPopup> popups;
  for (const std::string& text : o.openPopups) popups.push_back(*app::ParseOpenPopup(text, nullptr));
  long frames = 0;
  while (!eng.quitRequested() && (o.frames < 0 || frames < o.frames)) {
    eng.RunFrame();
    ++frames;
    for (const app::ScriptedPopup& p : popups)
      if (p.frame == frames && !app::OpenScriptedPopup(p)) {
        std::cerr << "quillbarrow: the popup " << DefineEnum::PopupTypeName(p.type) << " could not be opened\n";
        *exitCode = 1;
      }
    if (progress) progress->AfterFrame(frames);
    if (o.headless && app::BattleFailed()) break;
    if (app::WaveReached(o.untilWave)) break;
  }
  if (script) {
    // A scripted run that missed a press did not show what it was meant to.
    for (const app::ScriptedPress& p : script->Pending()) {
      std::cerr << "quillbarrow: " << app::PressScript::Describe(p) << "\n";
      *exitCode = 1;
    }
  }
  eng.world().BroadcastApplicationQuit();
  return frames;
}

}  // namespace

int main(int argc, char** argv) {
  app::NameTheGame();
  app::Options o;
  CLI::App cli{"Quillbarrow: an idle defence game", "quillbarrow"};
  cli.add_flag("--headless", o.headless, "Run without a window (virtual clock)");
  cli.add_option("--frames", o.frames, "Stop after N frames")->check(CLI::NonNegativeNumber);
  cli.add_flag("--auto", o.autoPlay, "Play by itself in the window too (headless always does)");
  cli.add_option("--until-wave,--waves", o.untilWave, "Stop once wave W (or a later one) is being played")
      ->check(CLI::PositiveNumber);
  cli.add_option("--seed", o.seed, "Seed of the random source");
  cli.add_option("--data-dir", o.dataDir, "Keep the save, settings, cache and external folders under DIR");
  cli.add_option("--config", o.configFile, "Installation settings file (key = value lines)")->check(CLI::ExistingFile);
  cli.add_option("--assets", o.assetDir, "Built asset folder (default: the build's)")->check(CLI::ExistingDirectory);
  cli.add_option("--log-file", o.logFile, "Also append the debug log to FILE");
  cli.add_flag("-v,--verbose", o.verbose, "Log debug lines");
  cli.add_flag("--quiet", o.quiet, "Headless: no progress line on stderr for each wave reached");
  cli.add_flag("--no-sync", o.noSync,
               "Do not flush each save to storage: a killed run still keeps its last save whole, a power cut may "
               "not (for long headless runs)");
  cli.add_option("--screenshot", o.screenshot, "Save the last frame (--frames, default 1) as a PNG file and stop");
  cli.add_option("--press", o.presses,
                 "Tap the interface object at PATH (e.g. UIRoot/Hud/AttackButton), at frame FRAME with PATH@FRAME; "
                 "PATH>DY drags from it DY pixels up (a scroll); repeatable, made in order")
      ->check([](const std::string& text) {
        std::string error;
        return app::ParsePress(text, &error) ? std::string() : error;
      });
  cli.add_option("--open-popup", o.openPopups,
                 "Open the popup of kind KIND at frame FRAME as its opener would (KIND@FRAME, e.g. "
                 "RuneBuyPopup@300), for a look at a window; repeatable")
      ->check([](const std::string& text) {
        std::string error;
        return app::ParseOpenPopup(text, &error) ? std::string() : error;
      });
  cli.add_option("--demo", o.demo, "Show a demo scene instead of the game (ui, popups, effects)")
      ->check(CLI::IsMember({"ui", "popups", "effects"}));
  CLI11_PARSE(cli, argc, argv);

  if (o.verbose) engine::log::SetLevel(engine::log::Level::Debug);
  if (!o.logFile.empty()) engine::log::SetFile(o.logFile);
  if (!o.dataDir.empty()) {
    std::string error;
    if (!engine::Files::MakeDirs(o.dataDir, &error)) {
      std::cerr << "quillbarrow: " << error << "\n";
      return 2;
    }
    engine::Files::SetDataRoot(o.dataDir);
  }
  if (!o.assetDir.empty()) engine::Resources::SetRoot(o.assetDir);
  // Flushing guards against a power cut only; the files, their order and the renames stay.
  if (o.noSync) engine::Files::SetSyncEnabled(false);
  if (!o.configFile.empty()) {
    std::string error;
    if (!engine::Config::LoadFile(o.configFile, &error)) {
      std::cerr << "quillbarrow: " << error << "\n";
      return 2;
    }
  }
  app::ApplyInstallationSettings();

  if (!o.screenshot.empty() && o.headless) {
    std::cerr << "quillbarrow: --screenshot needs the window; leave out --headless\n";
    return 2;
  }
  if (!o.screenshot.empty() && o.frames < 1) o.frames = 1;
  int exitCode = 0;
  auto backend = MakeBackend(o, &exitCode);
  if (!backend) return exitCode;
#ifdef QB_WITH_SDL
  auto* window = dynamic_cast<engine::SdlBackend*>(backend.get());
  if (window && !o.screenshot.empty()) window->CaptureFrame(o.frames, o.screenshot);
#endif

  engine::EngineOptions eo;
  if (o.seed) {
    eo.seed = *o.seed;
    eo.seeded = true;
  }
  engine::Engine eng(std::move(backend), eo);
  engine::RenderModule::Install();
  InstallAudio(o);
  app::RegisterScenes();
  std::string first = app::FirstScene();
  if (o.demo == "ui") {
    engine::SceneManager::RegisterScene(engine::ui::kDemoSceneName, engine::ui::BuildDemoScene);
    first = engine::ui::kDemoSceneName;
  } else if (o.demo == "popups") {
    engine::SceneManager::RegisterScene(popups::kPopupDemoSceneName, popups::BuildPopupDemoScene);
    first = popups::kPopupDemoSceneName;
  } else if (o.demo == "effects") {
    engine::SceneManager::RegisterScene(effects::kEffectDemoSceneName, effects::BuildEffectDemoScene);
    first = effects::kEffectDemoSceneName;
  }
  if (!eng.scenes().LoadNow(first)) return 1;
  std::vector<app::ScriptedPress> presses;
  for (const std::string& text : o.presses) presses.push_back(*app::ParsePress(text, nullptr));
  int pressExit = 0;
  const long frames = RunGame(eng, o, std::move(presses), &pressExit);
  engine::Settings::Save();
  engine::log::Info("stopped after " + std::to_string(frames) + " frames");
  if (const battle::GameMain* gm = battle::GameMain::Current(); gm && gm->startFailure) {
    std::cerr << "quillbarrow: " << gm->startFailure->strMessage;
    return 1;
  }
  if (o.demo.empty()) std::cout << app::FormatSummary(app::Summarise(frames)) << "\n";
  if (pressExit) return pressExit;
#ifdef QB_WITH_SDL
  if (window && !o.screenshot.empty() && !window->captured()) {
    std::cerr << "quillbarrow: no screenshot saved: "
              << (window->captureError().empty() ? "stopped before that frame" : window->captureError()) << "\n";
    return 1;
  }
#endif
  return 0;
}
