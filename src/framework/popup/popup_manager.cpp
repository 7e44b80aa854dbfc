// The manager itself: finding it, the scene objects, the dim background, the busy flag.
#include "framework/popup/popup_manager.h"

#include "framework/scroll/orv_scroll_view.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/ui/sprite.h"
#include "framework/util/existing_data_manager.h"
#include "framework/util/persistent_singleton.h"
#include "framework/util/scene_lookup.h"

namespace OrvPopup {

PopupManager* PopupManager::instance() { return framework::FindOrCreatePersistent<PopupManager>("PopupManager"); }

void PopupManager::Awake() {
  PopupList.clear();
  ToastPopupList.clear();
  PopupReset();
  // The game-state object resets the stack through this port at every battle start.
  if (DataManager* dm = framework::ExistingDataManager()) dm->Ports.popupService = PopupServicePort();
  // Scroll views inside popups react only while their popup is the top one.
  OrvScrollView::SetPopupPanelDepthSource([self = engine::MakeHandle(this)] {
    const PopupManager* pm = self.get();
    return pm ? pm->PanelDepth : kPopupQueueStart;
  });
}

std::shared_ptr<data::IPopupService> PopupManager::PopupServicePort() {
  return std::shared_ptr<data::IPopupService>(shared_from_this(), static_cast<data::IPopupService*>(this));
}

void PopupManager::BindSceneObjects(bool warnWhenMissing) {
  PopupParent = engine::MakeHandle(framework::FindSceneObject("PopupParent"));
  TouchBlockingObject = engine::MakeHandle(framework::FindSceneObject("TouchBlocking"));
  engine::GameObject* dim = framework::FindSceneObject("PopupBackground");
  Bakcground = engine::MakeHandle(dim ? dim->GetComponent<engine::ui::Sprite>() : nullptr);
  if (warnWhenMissing && (!PopupParent || !TouchBlockingObject || !Bakcground))
    engine::log::Warning(std::string("PopupManager: the scene lacks") + (PopupParent ? "" : " PopupParent") +
                         (TouchBlockingObject ? "" : " TouchBlocking") + (Bakcground ? "" : " PopupBackground"));
}

void PopupManager::PopupSetting() {
  BindSceneObjects(true);
  SetDimAlpha(0);
  ShowTouchBlocker(false);
}

void PopupManager::PopupReset() {
  PopupCreateTotalNumber = 0;
  PanelDepth = kPopupQueueStart;
  PopupCreateTotalPanelDepthNumber = kPopupDepthStart;
  eEquipmentBuymethod = DefineEnum::EquipmentBuyPaymentType::None;
  PopupList.clear();
}

void PopupManager::ClearBusyFlag() {
  // An opening or a deletion elsewhere must not let a request through while a stacking
  // change still waits for the top popup to close.
  if (m_nPendingStackChanges == 0) PopupUseTouchImpossible = false;
}

float PopupManager::DimAlpha() const {
  const engine::ui::Sprite* s = Bakcground.get();
  return s ? s->alpha() : 0.0f;
}

void PopupManager::SetDimAlpha(float alpha) {
  if (engine::ui::Sprite* s = Bakcground.get()) s->SetAlpha(alpha);
}

void PopupManager::ShowTouchBlocker(bool show) {
  if (engine::GameObject* g = TouchBlockingObject.get()) g->SetActive(show);
}

void PopupManager::StartBackgroundAction(bool isActive) {
  // The newer fade decides; two fades at once would fight over the alpha.
  StopCoroutine("BackgroundAction");
  StartCoroutine(BackgroundAction(isActive), "BackgroundAction");
}

engine::Routine PopupManager::BackgroundAction(bool isActive) {
  const double start = engine::Time::realtimeSinceStartup();
  if (engine::ui::Sprite* s = Bakcground.get()) s->gameObject()->SetActive(true);
  while (true) {
    const float e = static_cast<float>(engine::Time::realtimeSinceStartup() - start);
    if (e >= kDimFadeTime) break;
    SetDimAlpha(isActive ? kDimAlpha * 4 * e : kDimAlpha - kDimAlpha * 4 * e);
    co_await engine::NextFrame();
  }
  SetDimAlpha(isActive ? kDimAlpha : 0.0f);
}

void PopupManager::DeleteBackgroundAnimation() {
  PurgeDeadPopups();
  if (PopupList.size() == 1) StartBackgroundAction(false);
}

}  // namespace OrvPopup
