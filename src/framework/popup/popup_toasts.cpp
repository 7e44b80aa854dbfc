// Toasts: the band above the popups; never on the stack, never refused.
#include <algorithm>

#include "engine/core/log.h"
#include "framework/popup/popup_base.h"
#include "framework/popup/popup_manager.h"
#include "framework/popup/popup_paths.h"

namespace OrvPopup {

// Goes straight to InstantiatePopup instead of CreateStacked, so the busy flag plays no part. The
// text is set before AddToastObject, which runs CreateInit.
void PopupManager::CreateToast(const std::string& msg) {
  engine::GameObject* obj = InstantiatePopup(kToastPopupPath);
  if (!obj) return;
  PopupBase* toast = obj->GetComponent<PopupBase>();
  if (!toast || !toast->SetMessage(msg)) engine::log::Warning("PopupManager: the toast has no text label");
  AddToastObject(obj, true);
}

void PopupManager::CreateBossToast(const std::string& line1, const std::string& line2) {
  engine::GameObject* obj = InstantiatePopup(kBossToastPopupPath);
  if (!obj) return;
  PopupBase* toast = obj->GetComponent<PopupBase>();
  if (!toast || !toast->SetLines(line1, line2)) engine::log::Warning("PopupManager: the boss toast has no text labels");
  AddToastObject(obj, false);
}

void PopupManager::CreateMissionRewardToast(int32_t missionType, int32_t completeValue, int32_t rewardType,
                                            int32_t rewardValue) {
  engine::GameObject* obj = InstantiatePopup(kMissionRewardPopupPath);
  if (!obj) return;
  // A reward that cannot be set is only logged; the toast is still placed.
  if (!obj->GetComponent<PopupBase>()->RewardSetting(missionType, completeValue, rewardType, rewardValue))
    engine::log::Warning("PopupManager: the mission reward toast cannot show a reward");
  AddToastObject(obj, false);
}

// The guard protects PlaceUnderParent, which uses the PopupBase without testing it.
void PopupManager::AddToastObject(engine::GameObject* toast, bool listed) {
  if (!toast || !toast->GetComponent<PopupBase>()) return;
  PopupBase* base = PlaceUnderParent(toast);
  // Queues go up by 2 and depths by 1, so 25 toasts fit: 4001 to 4049, with depths 55 to 79. The
  // next would get 4051, so it starts again at 4001 and 55.
  if (ToastPanelDepth >= kToastQueueEnd) {
    ToastPanelDepth = kToastQueueStart;
    ToastCreateTotalPanelDepthNumber = kToastDepthStart;
  }
  SetBand(base, ToastPanelDepth, ToastCreateTotalPanelDepthNumber);
  ToastCreateTotalPanelDepthNumber += 1;
  ToastPanelDepth += 2;
  base->CreateInit();
  base->m_bSettingComplete = true;
  if (listed) {
    // Toasts that ended by themselves leave the list, so it stays as long as what is shown.
    std::erase_if(ToastPopupList, [](const auto& h) { return !h; });
    ToastPopupList.emplace_back(toast);
  }
}

// Toasts added with listed false are not reached here. Handles are tested because a toast may have
// ended by itself since the list was last trimmed.
void PopupManager::DeletePrevToast() {
  for (const auto& h : ToastPopupList)
    if (engine::GameObject* g = h.get(); g && !g->destroyRequested()) engine::GameObject::Destroy(g);
  ToastPopupList.clear();
}

}  // namespace OrvPopup
