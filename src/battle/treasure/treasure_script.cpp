#include "battle/treasure/treasure_script.h"

#include <cmath>

#include "battle/ports/controller_services.h"
#include "data/data_manager.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/templates/component_registry.h"
#include "framework/util/timed_line.h"
#include "framework/util/util.h"

using namespace DefineEnum;

namespace battle {

void TreasureScript::Awake() { m_Transform = engine::MakeHandle(gameObject()); }

void TreasureScript::Start() { StartCoroutine(ShootMissile(gameObject(), kStart, kEnd, kFlightSeconds), "Flight"); }

engine::Routine TreasureScript::ShootMissile(engine::GameObject* MoveObject, engine::Vec2 start, engine::Vec2 end,
                                             float mTime) {
  if (MoveObject) MoveObject->SetLocalPosition({start.x, start.y, 0});
  const float t0 = static_cast<float>(engine::Time::realtimeSinceStartup());
  const engine::Vec2 d = start - end;
  return framework::TimedLine(
      engine::MakeHandle(MoveObject), mTime,
      [start, d, t0](engine::GameObject* g, float p) {
        const float bob = static_cast<float>(Util::GetSin(360.f, t0, kBobHeight, kBobCycle));
        g->SetLocalPosition({start.x - d.x * p, start.y - d.y * p + bob, 0});
      },
      [end](engine::GameObject* g) {
        g->SetLocalPosition({end.x, end.y, 0});
        engine::GameObject::Destroy(g);
      },
      nullptr);
}

void TreasureScript::ClickTreasure() {
  if (m_bTapped) return;
  m_bTapped = true;
  DataManager* dm = DataManager::instance();
  if (dm) dm->UpAddAchievementCount(AchievementConditionType::GetTreasureBox);
  if (const auto p = popups.lock()) p->CreatePopup(PopupType::TreasurePopup, PopupAddType::Overlap);
  if (dm) dm->GamePause(true);
  if (engine::GameObject* chest = m_Transform.get()) engine::GameObject::Destroy(chest);
}

}  // namespace battle

using battle::TreasureScript;

QB_REGISTER_COMPONENT(TreasureScript) { r.Method("ClickTreasure", &TreasureScript::ClickTreasure); }
