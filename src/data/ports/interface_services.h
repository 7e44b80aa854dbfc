#pragma once
// What the game-state object asks of the interface framework: the popup stack, the
// registry of menu row lists and the busy indicator.
#include "data/define_enum.h"

namespace data {

class IPopupService {
 public:
  virtual ~IPopupService() = default;

  // Forgets the popup stack without destroying the popups and restarts the popup band's
  // depth and render queue; toasts stay.
  virtual void PopupReset() = 0;
};

class IListRefresher {
 public:
  virtual ~IListRefresher() = default;

  // Drops every registered row list.
  virtual void ClearList() = 0;
  // Refreshes every registered row of one kind (most kinds only while their tab is shown).
  virtual void UpgradeAllCell(DefineEnum::ListViewType type) = 0;
};

class IBusyIndicator {
 public:
  virtual ~IBusyIndicator() = default;

  virtual void SetIndicator(bool on) = 0;
};

}  // namespace data
