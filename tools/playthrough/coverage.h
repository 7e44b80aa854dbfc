#pragma once
// Which step reaches each popup kind and tab, and why the others are not reached yet: the
// play-through fails on a kind it claims and never saw, and on a kind that has no row.
#include <set>
#include <string>
#include <vector>

#include "data/define_enum.h"

namespace playthrough {

struct Reach {
  std::string what;   // the popup's template name or the tab's button
  std::string step;   // the step that opens it, "" when none does
  std::string why;    // without a step: why not
  // Popups and tabs are recorded as the run meets them, and checked; scenes and services
  // are listed with the step that shows them.
  bool recorded = true;
};

// One row per popup kind of the enumeration (reserved values left out) and per tab.
const std::vector<Reach>& Coverage();
// The template name that a popup kind's window is cloned from ("OfflineMoneyPopup").
std::string PopupWindowName(DefineEnum::PopupType type);
// The popup kinds of the enumeration with no row in the table.
std::vector<std::string> KindsWithoutRow();

}  // namespace playthrough
