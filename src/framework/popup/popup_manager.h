#pragma once
// PopupManager: the one service through which screens open modal windows and toasts. It
// keeps the stack of open popups (weak handles, bottom first), loads each kind from its
// template, layers popups in the popup band and toasts in the toast band, fades the dim
// background behind the stack, shows the touch blocker while popups are open, refuses new
// popups while a stacking change waits (the busy flag), and hands the back key to the top
// popup. The popups animate themselves through PopupBase.
//
// A persistent singleton. Each scene that shows popups has the objects "PopupParent",
// "TouchBlocking" and "PopupBackground" (see popup_scene_objects.h) and calls
// PopupSetting() before its first popup.
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "data/define_enum.h"
#include "data/ports/interface_services.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"

namespace engine::ui {
class Sprite;
}

namespace OrvPopup {

class PopupBase;

class PopupManager : public engine::Component, public data::IPopupService {
 public:
  // Band starts and steps.
  static constexpr int32_t kPopupQueueStart = 3501, kPopupDepthStart = 15;
  static constexpr int32_t kPopupQueueStep = 50, kPopupDepthStep = 3;
  static constexpr int32_t kToastQueueStart = 4001, kToastDepthStart = 55, kToastQueueEnd = 4050;
  static constexpr float kDimAlpha = 0.7f, kDimFadeTime = 0.25f;

  const char* TypeName() const override { return "PopupManager"; }
  // The cached manager; else the scene's; else a new persistent object "PopupManager".
  // Null only when no engine is running.
  static PopupManager* instance();

  engine::Handle<engine::GameObject> PopupParent;
  engine::Handle<engine::ui::Sprite> Bakcground;  // the dim background
  int32_t PopupCreateTotalNumber = 0;
  engine::Handle<engine::GameObject> TouchBlockingObject;
  std::vector<engine::Handle<engine::GameObject>> PopupList;  // the stack; the top is last
  std::vector<engine::Handle<engine::GameObject>> ToastPopupList;
  bool PopupUseTouchImpossible = false;  // the busy flag
  int32_t PanelDepth = kPopupQueueStart;
  int32_t PopupCreateTotalPanelDepthNumber = kPopupDepthStart;
  int32_t ToastPanelDepth = kToastQueueStart;
  int32_t ToastCreateTotalPanelDepthNumber = kToastDepthStart;
  std::string PopupPath;
  DefineEnum::EquipmentBuyPaymentType eEquipmentBuymethod = DefineEnum::EquipmentBuyPaymentType::None;

  void Awake() override;

  // Binds the scene's "PopupParent", "TouchBlocking" and "PopupBackground"; dim alpha 0,
  // touch blocker hidden.
  void PopupSetting();
  // Counters of the popup band back to their starts and the stack forgotten (its objects
  // are not destroyed); toasts and the busy flag stay.
  void PopupReset() override;

  // A popup of the kind, placed by the add type; null when refused (busy), when the kind
  // has no template or the template cannot be loaded (logged). After Overlap, or Push and
  // PrevDelete over an empty stack, the popup is placed and its CreateInit has run; else
  // it is placed once the top popup's closing wait has ended.
  engine::GameObject* CreatePopup(DefineEnum::PopupType type, DefineEnum::PopupAddType AddType);
  // The message window with a ready text; null as CreatePopup. Neither the kind nor
  // PopupPath changes.
  engine::GameObject* CreateTextPopup(const std::string& Text, DefineEnum::PopupAddType AddType);
  // A short notice in the toast band; never on the stack, never refused.
  void CreateToast(const std::string& msg);
  // The boss level-up notice: its two lines set, in the toast band like a toast, but not in
  // the toast list.
  void CreateBossToast(const std::string& line1, const std::string& line2);
  // The special-mission reward toast: its icon, amount and title, rising and fading on its
  // own clock; outside the stack and the toast list, so nothing but its clock ends it.
  void CreateMissionRewardToast(int32_t missionType, int32_t completeValue, int32_t rewardType, int32_t rewardValue);
  // Places a toast made from its template (the mission-reward and boss toasts too);
  // listed toasts are the ones DeletePrevToast removes.
  void AddToastObject(engine::GameObject* toast, bool listed);
  // Destroys the toasts of CreateToast still shown.
  void DeletePrevToast();

  // Removes a popup from the stack and destroys it (the end of its closing).
  void DeletePopup(engine::GameObject* popup);
  // Starts the dim fade-out when exactly one popup is on the stack.
  void DeleteBackgroundAnimation();
  void CloseAllPopup();
  void DeleteSelectPopup(DefineEnum::PopupType ePopupType);
  bool IsActivePopup(DefineEnum::PopupType ePopupType);
  int32_t PopupOpenCount();
  // The back key: false when no popup is open (the scene then offers to quit), else the
  // top popup closes as by the back key. The bottom banner is hidden either way.
  bool AndroidBackKeyPopupCheck();

  // Clears the busy flag unless a Push or PrevDelete change still waits.
  void ClearBusyFlag();
  // The top popup's component, or null.
  PopupBase* TopPopup();
  // The dim background's alpha (0 when the scene has none).
  float DimAlpha() const;

  // What hides the bottom banner advertisement (set by the advertising service).
  void SetBottomBannerHide(std::function<void()> hide) { m_BottomBannerHide = std::move(hide); }
  // This manager as the game-state object's popup port.
  std::shared_ptr<data::IPopupService> PopupServicePort();

 private:
  // Loads and instantiates a template at (0, 0, 800) with the manager's rotation; null
  // (logged) when it cannot, or when its root has no PopupBase. A path that failed once is
  // neither looked for nor reported again.
  engine::GameObject* InstantiatePopup(std::string_view path);
  engine::GameObject* CreateStacked(std::string_view path, DefineEnum::PopupAddType addType,
                                    const std::function<void(engine::GameObject*)>& fill);
  void AddPopupObject(engine::GameObject* popup);
  // The placing steps shared by popups and toasts: activate, parent, scale, appear set-up.
  PopupBase* PlaceUnderParent(engine::GameObject* obj);
  // The starting render queue and depth of the popup's root panel.
  static void SetBand(PopupBase* base, int32_t queue, int32_t depth);
  // Popups that died without DeletePopup (with their scene, or destroyed by hand) leave
  // the stack and give back their band slot.
  void PurgeDeadPopups();
  void GiveBackBandSlot();
  // Binds the scene objects again when they went with an unloaded scene.
  void BindSceneObjects(bool warnWhenMissing);
  void SetDimAlpha(float alpha);
  void ShowTouchBlocker(bool show);
  void StartBackgroundAction(bool isActive);

  engine::Routine BackgroundAction(bool isActive);
  // KeepAfterCreatePopup (isDelete false) and DeleteAfterCreatePopup (true).
  engine::Routine AfterCreatePopup(engine::Handle<PopupBase> previous, engine::Handle<engine::GameObject> next,
                                   bool isDelete);

  int m_nPendingStackChanges = 0;
  std::function<void()> m_BottomBannerHide;
  std::set<std::string, std::less<>> m_vUnusableTemplates;
};

}  // namespace OrvPopup
