#pragma once
// Toggle: an on/off switch, optionally in a group of which at most one is on (a tab bar).
// Its active widget shows at alpha 1 when on and 0 when off. A click flips it, except that
// the one toggle that is on in a group cannot be clicked off unless the group may be empty.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/action_list.h"
#include "engine/ui/pointer_handler.h"

namespace engine::ui {

class Widget;

class Toggle : public Component, public PointerHandler {
  QB_COMPONENT(Toggle)
 public:
  void Awake() override;
  void OnClick() override;

  bool value() const { return m_value; }
  // Switches, turning the group's others off; with notify the change actions run (and
  // those of the others that turn off).
  void Set(bool on, bool notify = true);

  int group() const { return m_group; }
  void SetGroup(int g) { m_group = g; }
  bool optionCanBeNone() const { return m_optionCanBeNone; }
  void SetOptionCanBeNone(bool b) { m_optionCanBeNone = b; }
  // The value before Awake (templates set this).
  void SetStartsActive(bool on) { m_value = on; }
  Widget* activeSprite() const { return m_activeSprite.get(); }
  void SetActiveSprite(Widget* w);

  ActionList onChange;
  // The toggle whose change actions are running.
  static Toggle* current();
  // The toggle of a group that is on, among active objects (null when none).
  static Toggle* GetActiveToggle(int group);

  void RemapReferences(const CloneMap& map) override;

 private:
  void ShowState();

  int m_group = 0;
  bool m_value = false;
  bool m_optionCanBeNone = false;
  Handle<Widget> m_activeSprite;
};

}  // namespace engine::ui
