// The popup stack: creating, placing, stacking changes, deleting, closing, the back key.
#include <algorithm>

#include "engine/core/log.h"
#include "engine/templates/instantiate.h"
#include "engine/templates/template_cache.h"
#include "engine/ui/panel.h"
#include "framework/popup/popup_base.h"
#include "framework/popup/popup_manager.h"
#include "framework/popup/popup_paths.h"

namespace OrvPopup {

using DefineEnum::PopupAddType;
using DefineEnum::PopupType;

namespace {

PopupBase* BaseOf(const engine::Handle<engine::GameObject>& h) {
  engine::GameObject* g = h.get();
  return g ? g->GetComponent<PopupBase>() : nullptr;
}

// An object whose destruction was requested can still be reached through its handle, so a null
// test alone would count it as alive.
bool Dead(const engine::GameObject* g) { return !g || g->destroyRequested(); }

}  // namespace

// Takes the panel the popup names in m_Panel, else the one on its root. Without either, the popup
// keeps whatever layering its template gave it.
void PopupManager::SetBand(PopupBase* base, int32_t queue, int32_t depth) {
  engine::ui::Panel* panel = base->m_Panel.get();
  if (!panel) panel = base->gameObject()->GetComponent<engine::ui::Panel>();
  if (!panel) {
    engine::log::Warning("PopupManager: popup without a panel: " + base->gameObject()->name());
    return;
  }
  panel->SetStartingRenderQueue(queue);
  panel->SetDepth(depth);
}

// Null also when the top object carries no PopupBase, so a null result does not prove that the
// stack is empty.
PopupBase* PopupManager::TopPopup() {
  PurgeDeadPopups();
  return PopupList.empty() ? nullptr : BaseOf(PopupList.back());
}

// Undoes one step of AddPopupObject. With two popups open the counters stand at 3601 and 21; one
// slot back gives 3551 and 18. They never fall below 3501 and 15.
void PopupManager::GiveBackBandSlot() {
  PanelDepth = std::max(PanelDepth - kPopupQueueStep, kPopupQueueStart);
  PopupCreateTotalPanelDepthNumber = std::max(PopupCreateTotalPanelDepthNumber - kPopupDepthStep, kPopupDepthStart);
}

// The methods that read the stack call this first, so they see living popups only. When nothing
// died it returns before touching the blocker or the dim; when the last popup died, both are
// switched off at once, without a fade.
void PopupManager::PurgeDeadPopups() {
  const size_t before = PopupList.size();
  size_t dead = 0;
  std::erase_if(PopupList, [&dead](const engine::Handle<engine::GameObject>& h) {
    const bool d = Dead(h.get());
    dead += d ? 1 : 0;
    return d;
  });
  if (dead == 0) return;
  engine::log::Debug("PopupManager: " + std::to_string(dead) + " of " + std::to_string(before) +
                     " stacked popups were gone");
  for (size_t i = 0; i < dead; ++i) GiveBackBandSlot();
  if (PopupList.empty()) {
    ShowTouchBlocker(false);
    SetDimAlpha(0);
  }
}

engine::GameObject* PopupManager::InstantiatePopup(std::string_view path) {
  // Openers retry every frame (a hurdle reward at each frame of a lost wave's window): a
  // template that failed once is not built or reported again.
  if (m_vUnusableTemplates.contains(path)) return nullptr;
  const auto unusable = [&](const std::string& why) {
    engine::log::Error("PopupManager: " + why);
    m_vUnusableTemplates.emplace(path);
    return nullptr;
  };
  const auto t = engine::templates::TemplateCache::Load(path);
  if (!t) return unusable("no popup template " + std::string(path));
  const engine::Vec3 rotation = gameObject() ? gameObject()->eulerAngles() : engine::Vec3{};
  engine::GameObject* obj = engine::templates::Instantiate(*t, engine::Vec3{0, 0, 800}, rotation);
  if (!obj) return unusable("popup template " + std::string(path) + " cannot be built");
  // CreatePopup, CreateMissionRewardToast and PlaceUnderParent use the component without a null
  // test, so a root without one is turned away here. The object already built is destroyed, or it
  // would stay in the scene.
  if (!obj->GetComponent<PopupBase>()) {
    engine::GameObject::Destroy(obj);
    return unusable("template " + std::string(path) + " has no popup component on its root");
  }
  return obj;
}

engine::GameObject* PopupManager::CreatePopup(PopupType type, PopupAddType AddType) {
  if (PopupUseTouchImpossible) return nullptr;
  if (!IsKnownPopupType(type)) {
    engine::log::Error("PopupManager: unknown popup kind " + std::to_string(DefineEnum::ToInt(type)));
    return nullptr;
  }
  // Each kind with a path of its own also leaves it in PopupPath. After ReviewPopup that is
  // "Prefab/Popup/KindReviewPopup", and an EquipTextPopup opened next loads the same template
  // again.
  std::string path = PopupTemplatePath(type);
  if (path.empty()) path = PopupPath;  // a kind without a template of its own
  else PopupPath = path;
  if (path.empty()) {
    engine::log::Error("PopupManager: popup kind " + std::to_string(DefineEnum::ToInt(type)) + " has no template");
    return nullptr;
  }
  return CreateStacked(path, AddType,
                       [type](engine::GameObject* obj) { obj->GetComponent<PopupBase>()->ePopupType = type; });
}

engine::GameObject* PopupManager::CreateTextPopup(const std::string& Text, PopupAddType AddType) {
  if (PopupUseTouchImpossible) return nullptr;
  // Capturing Text by reference is fine because CreateStacked runs the function before it returns,
  // even when the placing itself has to wait.
  return CreateStacked(kTextPopupPath, AddType, [&Text](engine::GameObject* obj) {
    PopupBase* popup = obj->GetComponent<PopupBase>();
    if (!popup || !popup->SetMessage(Text)) engine::log::Warning("PopupManager: the text popup has no text label");
  });
}

// Shared path of CreatePopup and CreateTextPopup, which have already tested the busy flag. The
// flag is raised before the template is built and normally lowered by AddPopupObject; when
// building fails no placing follows, so it is lowered here.
engine::GameObject* PopupManager::CreateStacked(std::string_view path, PopupAddType addType,
                                                const std::function<void(engine::GameObject*)>& fill) {
  PurgeDeadPopups();
  PopupUseTouchImpossible = true;
  engine::GameObject* obj = InstantiatePopup(path);
  if (!obj) {
    PopupUseTouchImpossible = false;
    return nullptr;
  }
  PopupBase* top = PopupList.empty() ? nullptr : BaseOf(PopupList.back());
  // Only the first popup of a stack fades the dim in; later ones share it.
  if (!top) StartBackgroundAction(true);
  // Runs before any placing, so the kind or the text is already set when CreateInit runs.
  fill(obj);
  const engine::Handle<engine::GameObject> next(obj);
  if (top && addType == PopupAddType::Push) StartCoroutine(AfterCreatePopup(engine::MakeHandle(top), next, false));
  else if (top && addType == PopupAddType::PrevDelete)
    StartCoroutine(AfterCreatePopup(engine::MakeHandle(top), next, true));
  else AddPopupObject(obj);  // Overlap, any other value, and every type over an empty stack
  // Also done while the new popup still waits, so the screens behind get no touches during the
  // change.
  ShowTouchBlocker(true);
  return obj;
}

// The caller must pass an object with a PopupBase on its root. The parent is looked up again when
// its handle is empty, as after a scene change; without one the object stays unparented and a
// warning is logged.
PopupBase* PopupManager::PlaceUnderParent(engine::GameObject* obj) {
  if (!PopupParent) BindSceneObjects(false);
  obj->SetActive(true);
  if (engine::GameObject* parent = PopupParent.get()) obj->SetParent(parent, false);
  else engine::log::Warning("PopupManager: no PopupParent in this scene; " + obj->name() + " is not shown");
  obj->SetLocalScale(engine::Vec3::one());
  PopupBase* base = obj->GetComponent<PopupBase>();
  base->PopupAnimationTypeSetting();
  // The count before this popup is added: from 0, the first popup gets 0 and the second 1. A toast
  // opened then gets 2 but does not advance the count.
  base->PopupCreateNumber = PopupCreateTotalNumber;
  return base;
}

// Gives the popup the next band slot and puts it on top of the stack. From fresh counters the
// first popup gets queue 3501 and depth 15, the second 3551 and 18.
void PopupManager::AddPopupObject(engine::GameObject* popup) {
  PopupBase* base = PlaceUnderParent(popup);
  SetBand(base, PanelDepth, PopupCreateTotalPanelDepthNumber);
  PopupCreateTotalNumber += 1;
  PanelDepth += kPopupQueueStep;
  PopupCreateTotalPanelDepthNumber += kPopupDepthStep;
  PopupList.emplace_back(popup);
  base->m_bSettingComplete = true;
  // Must come before CreateInit: a popup that opens another one from there would otherwise be
  // refused as busy.
  ClearBusyFlag();
  base->CreateInit();
  if (engine::GameObject* bg = base->BackgroundObject.get()) bg->SetActive(true);
}

// Checks once a frame until the previous popup has finished closing, then places the next one.
// After Push the previous popup stays listed, so a stack of A becomes A, B; after PrevDelete it is
// destroyed and the stack becomes B. Both popups are held by handles because either can die during
// the wait.
engine::Routine PopupManager::AfterCreatePopup(engine::Handle<PopupBase> previous,
                                               engine::Handle<engine::GameObject> next, bool isDelete) {
  ++m_nPendingStackChanges;
  if (PopupBase* p = previous.get()) p->KeepAndDeletePopup(isDelete);
  bool previousDied = false;
  while (true) {
    if (Dead(next.get())) {
      // The waiting popup went with its scene: nothing to place, the manager is free.
      --m_nPendingStackChanges;
      ClearBusyFlag();
      co_return;
    }
    PopupBase* p = previous.get();
    if (!p || Dead(p->gameObject())) {  // a dead previous popup no longer covers anything
      previousDied = true;
      break;
    }
    if (!isDelete && p->m_bKeepCompleteFlag) break;
    if (isDelete && p->m_bDeletePossibleFlag) {
      engine::GameObject* prevObj = p->gameObject();
      std::erase_if(PopupList, [prevObj](const auto& h) { return h.get() == prevObj; });
      engine::GameObject::Destroy(prevObj);
      break;
    }
    co_await engine::NextFrame();
  }
  // Counted down before AddPopupObject, whose ClearBusyFlag leaves the flag raised while a change
  // is pending.
  --m_nPendingStackChanges;
  PurgeDeadPopups();
  if (previousDied && PopupList.empty()) {
    // Its deletion faded the dim out and hid the blocker: this popup opens on an empty stack.
    StartBackgroundAction(true);
    ShowTouchBlocker(true);
  }
  AddPopupObject(next.get());
}

// Takes the popup off the list before destroying it, so PurgeDeadPopups does not count it as dead
// and give its slot back a second time. A popup that was not stacked is destroyed without
// returning a slot; null only purges and refreshes the state.
void PopupManager::DeletePopup(engine::GameObject* popup) {
  const auto it = std::find_if(PopupList.begin(), PopupList.end(), [popup](const auto& h) { return h.get() == popup; });
  const bool wasStacked = popup && it != PopupList.end();
  if (wasStacked) PopupList.erase(it);
  if (popup) engine::GameObject::Destroy(popup);
  PurgeDeadPopups();
  if (!PopupList.empty()) {
    // m_bKeepCompleteFlag is what a Push waits for, so this reaches a popup that was put aside and
    // is now on top again.
    if (PopupBase* top = BaseOf(PopupList.back()); top && top->m_bKeepCompleteFlag) top->m_bShowInit = false;
  } else {
    ShowTouchBlocker(false);
  }
  ClearBusyFlag();
  if (wasStacked) GiveBackBandSlot();
}

void PopupManager::CloseAllPopup() {
  PurgeDeadPopups();
  // Loops over a copy, since a popup that closes may change PopupList and break the iteration.
  for (const auto& h : std::vector(PopupList))
    if (PopupBase* base = BaseOf(h)) base->ClosePopup();
  DeleteBackgroundAnimation();
  // DeleteBackgroundAnimation starts a fade only for a stack of exactly one, so the alpha is also
  // set directly.
  SetDimAlpha(0);
}

// Closes every stacked popup of the kind, not just the top one, and again walks a copy of the
// list.
void PopupManager::DeleteSelectPopup(PopupType ePopupType) {
  PurgeDeadPopups();
  for (const auto& h : std::vector(PopupList))
    if (PopupBase* base = BaseOf(h); base && base->ePopupType == ePopupType) base->ClosePopup();
}

// A popup still waiting in AfterCreatePopup is not on PopupList yet, so neither this nor
// PopupOpenCount sees it until it is placed.
bool PopupManager::IsActivePopup(PopupType ePopupType) {
  PurgeDeadPopups();
  return std::any_of(PopupList.begin(), PopupList.end(), [ePopupType](const auto& h) {
    const PopupBase* base = BaseOf(h);
    return base && base->ePopupType == ePopupType;
  });
}

int32_t PopupManager::PopupOpenCount() {
  PurgeDeadPopups();
  return static_cast<int32_t>(PopupList.size());
}

bool PopupManager::AndroidBackKeyPopupCheck() {
  if (m_BottomBannerHide) m_BottomBannerHide();
  PopupBase* top = TopPopup();
  if (!top) return false;
  top->AndroidBackKeyPopup();
  return true;
}

}  // namespace OrvPopup
