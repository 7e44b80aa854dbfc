// The treasure chest the spawner asks for.
#include "battle/game_main.h"

#include "battle/treasure/treasure_script.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/templates/instantiate.h"
#include "engine/templates/template_cache.h"
#include "engine/ui/sprite.h"

namespace battle {

namespace {

constexpr const char* kTreasureTemplate = "Prefab/Object/Treasure";
constexpr int kChestDepth = 11;

}  // namespace

void GameMain::CreateTreasureBox() {
  const auto templ = engine::templates::TemplateCache::Load(kTreasureTemplate);
  engine::GameObject* layer = refs.GameTouchParent.get();
  if (!templ || !layer) return;
  engine::GameObject* chest = engine::templates::Instantiate(*templ, layer);
  if (!chest) return;
  // Its flight starts with the next frame; until then it waits at the flight's start, out of
  // view, rather than showing for a frame (and taking a tap) in the middle of the battlefield.
  chest->SetLocalPosition({TreasureScript::kStart.x, TreasureScript::kStart.y, 0});
  chest->SetLocalEulerAngles(gameObject()->localEulerAngles());
  chest->SetLocalScale({1, 1, 1});
  if (auto* picture = chest->GetComponentInChildren<engine::ui::Sprite>(true)) picture->SetDepth(kChestDepth);
  if (auto* script = chest->GetComponent<TreasureScript>()) script->popups = services.popups;
  TreasureBackupObject = engine::MakeHandle(chest);
  engine::log::Debug("battle: a treasure chest at frame " + std::to_string(engine::Time::frameCount()));
}

}  // namespace battle
