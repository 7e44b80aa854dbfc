// The forced-touch window of the tutorial (a free rectangle over one button, the rest of
// the screen blocked by four colliders, the hand pointer on the button) and the scrolls of
// the character and equipment lists that bring the button's row into view.
#include <algorithm>

#include "battle/game_main.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/widget.h"
#include "scenes/tutorial/tutorial_manager.h"

namespace {

// The button's own sprite, or the first sprite under it.
engine::GameObject* MeasuredPart(engine::GameObject* button) {
  if (!button || button->GetComponent<engine::ui::Widget>()) return button;
  auto* widget = button->GetComponentInChildren<engine::ui::Widget>();
  return widget ? widget->gameObject() : button;
}

engine::GameObject* UpgradeButtonOf(engine::GameObject* row) { return row ? row->FindChild("UpgradeButton") : nullptr; }

}  // namespace

void TutorialManager::ForceRectSetting(float position_x, float position_y, float size_x, float size_y) {
  const float hx = size_x / 2, hy = size_y / 2;
  const engine::Vec3 corners[4] = {{position_x - hx, position_y + hy, 0},
                                   {position_x + size_x - hx, position_y + hy, 0},
                                   {position_x + size_x - hx, position_y - size_y + hy, 0},
                                   {position_x - hx, position_y - size_y + hy, 0}};
  for (size_t i = 0; i < ForceCollider.size(); ++i)
    if (engine::GameObject* c = ForceCollider[i].get()) c->SetLocalPosition(corners[i]);
}

engine::GameObject* TutorialManager::ForcedTarget() const {
  return ForceWindowShown() ? m_ForcedTarget.get() : nullptr;
}

std::optional<engine::Vec2> TutorialManager::ForcedTouchPoint() const {
  const engine::GameObject* hand = HandPointing.get();
  const engine::GameObject* panel = ForcePanel.get();
  if (!ForcedTarget() || !hand || !panel) return std::nullopt;
  const engine::GameObject* root = panel->parent();
  const engine::Vec3 at = root ? root->InverseTransformPoint(hand->position()) : hand->localPosition();
  return engine::Vec2{at.x, at.y};
}

bool TutorialManager::ForceWindowShown() const {
  const engine::GameObject* panel = ForcePanel.get();
  return panel && panel->activeSelf();
}

void TutorialManager::StartForcedTouch(
    engine::GameObject* target, engine::Routine (TutorialManager::*routine)(engine::Handle<engine::GameObject>)) {
  // A window without its rectangle would block the whole screen: no target, no window.
  engine::GameObject* button = routine == &TutorialManager::Part6liveMove ? UpgradeButtonOf(target) : target;
  // A row of a tab that is being brought up shows in the next frame; one that does not exist
  // has nothing to show.
  if (!button || button->destroyRequested()) {
    engine::log::Warning("tutorial: the forced touch's button is missing; step skipped");
    return;
  }
  m_ForcedTarget = engine::MakeHandle(button);
  StartPlacement((this->*routine)(engine::MakeHandle(target)));
}

void TutorialManager::StartPlacement(engine::Routine routine) {
  // A new forced touch re-places the same window.
  if (m_placement.running()) StopCoroutine(m_placement);
  m_placement = StartCoroutine(std::move(routine), "ForcedTouch");
}

void TutorialManager::HideForceWindow() {
  if (m_placement.running()) StopCoroutine(m_placement);
  m_placement = {};
  if (engine::GameObject* panel = ForcePanel.get()) panel->SetActive(false);
  m_ForcedTarget = {};
}

// The centre is the button's place in the window's own space, which follows the tab panel
// and the list while they still move.
bool TutorialManager::PlaceOver(engine::GameObject* button, engine::GameObject* measured) {
  engine::GameObject* panel = ForcePanel.get();
  if (!panel || !button || !measured || button->destroyRequested()) return false;
  const engine::Vec3 p = panel->InverseTransformPoint(button->position());
  const auto* widget = measured->GetComponent<engine::ui::Widget>();
  const engine::Vec3 own = panel->lossyScale(), theirs = measured->lossyScale();
  const float sx = own.x != 0 ? theirs.x / own.x : 1, sy = own.y != 0 ? theirs.y / own.y : 1;
  const float width = widget ? static_cast<float>(widget->width()) * sx : 0;
  const float height = widget ? static_cast<float>(widget->height()) * sy : 0;
  ForceRectSetting(p.x, p.y, width, height);
  if (engine::GameObject* hand = HandPointing.get()) hand->SetLocalPosition({p.x, p.y, 0});
  return true;
}

engine::Routine TutorialManager::FollowTarget(engine::Handle<engine::GameObject> button,
                                              engine::Handle<engine::GameObject> measured) {
  float time = 0;
  if (engine::GameObject* panel = ForcePanel.get()) panel->SetActive(true);
  while (time < scenes::kForcePlaceTime) {
    time += engine::Time::fixedDeltaTime();
    if (!PlaceOver(button.get(), measured.get())) {
      engine::log::Warning("tutorial: the forced touch's button went away; window closed");
      HideForceWindow();
      co_return;
    }
    co_await engine::NextFrame();
  }
}

engine::Routine TutorialManager::Part5liveMove() {
  const battle::GameMain* gm = battle::GameMain::Current();
  engine::GameObject* tab = gm && gm->refs.TabObjects.size() > 1 ? gm->refs.TabObjects[1].get() : nullptr;
  return FollowTarget(engine::MakeHandle(tab), engine::MakeHandle(MeasuredPart(tab)));
}

engine::Routine TutorialManager::Part6liveMove(engine::Handle<engine::GameObject> cellObject) {
  // Hero-stat and companion rows both carry their upgrade button and its sprite on
  // "UpgradeButton".
  engine::GameObject* button = UpgradeButtonOf(cellObject.get());
  return FollowTarget(engine::MakeHandle(button), engine::MakeHandle(button));
}

engine::Routine TutorialManager::NextStageMove(engine::Handle<engine::GameObject> cellObject) {
  return FollowTarget(cellObject, engine::MakeHandle(MeasuredPart(cellObject.get())));
}

// The list's content goes up by the distance on real time; a clipping panel's clip offset
// goes the other way, so the visible window stays where it is. The last placement is
// exactly at the end.
engine::Routine TutorialManager::ScrollContent(engine::Handle<engine::GameObject> content, float duration,
                                               float distance, bool fromRest) {
  engine::GameObject* c = content.get();
  if (!c) co_return;
  const double start = engine::Time::realtimeSinceStartup();
  const float startY = c->localPosition().y;
  if (fromRest) distance = ChaaracterY + distance - startY;
  auto* panel = c->GetComponent<engine::ui::Panel>();
  const engine::Vec2 PanelCenter = panel ? panel->clipOffset() : engine::Vec2{};
  while (true) {
    const float percent = std::min(static_cast<float>((engine::Time::realtimeSinceStartup() - start) / duration), 1.f);
    c = content.get();
    if (!c) co_return;
    c->SetLocalPosition({0, startY + distance * percent, 0});
    if (panel) panel->SetClipOffset({PanelCenter.x, PanelCenter.y - distance * percent});
    if (percent >= 1) {
      // The list's scroll view pulls content past its ends back at once; it rests there.
      if (auto* view = c->GetComponent<engine::ui::ScrollView>(); view && view->restrictWithinPanel)
        view->MoveContent(view->ConstrainOffset());
      co_return;
    }
    co_await engine::NextFrame();
  }
}

engine::Routine TutorialManager::MoveCell(float move) {
  return ScrollContent(EquipTab, scenes::kEquipScrollTime, move, false);
}

engine::Routine TutorialManager::MoveCharacterCell(float move) {
  return ScrollContent(CharacterTab, scenes::kCharacterScrollTime, move, true);
}

engine::Routine TutorialManager::MoveCharacterMoreCell(float move) {
  return ScrollContent(CharacterTab, scenes::kCharacterScrollTime, move, false);
}
