/*
 * Keeps a constant table with one row of names per fairy kind and answers lookups into it. Callers
 * fetch a row with LooksOf and pass it on to the name builders, which pick an entry by fairy
 * index.
 */
#include "menus/fairy/fairy_looks.h"

#include "data/data_manager.h"

using namespace DefineEnum;

namespace menus {

namespace {

const FairyLooks kLooks[] = {
    {FairyType::Attaker,
     "PetChangePopup_Title1",
     "fairyattack",
     {"fairyattackupgrade_1", "fairyattackupgrade_2", "fairyattackupgrade_3"},
     {"PetAbilityTitle1", "PetAbilityTitle2", "PetAbilityTitle3"},
     {"PetAbilityTitle1_2", "PetAbilityTitle2_2", "PetAbilityTitle3_2"},
     ListViewType::FairyAttacker},
    {FairyType::Healer,
     "PetChangePopup_Title2",
     "fairyheal",
     {"fairyhealupgrade_1", "fairyhealupgrade_2", "fairyhealupgrade_3"},
     {"PetAbilityTitle4", "PetAbilityTitle5", "PetAbilityTitle6"},
     {"PetAbilityTitle4_2", "PetAbilityTitle5_2", "PetAbilityTitle6_2"},
     ListViewType::FairyHealer},
};

}  // namespace

const FairyLooks* LooksOf(FairyType kind) {
  for (const FairyLooks& l : kLooks)
    if (l.kind == kind) return &l;
  return nullptr;
}

// Indices 0 to 3 give 0, 4 gives 1 and 5 gives 2; the result is not capped, so 6 would give 3,
// past the three-entry arrays.
size_t LookOfFairy(size_t index) { return index <= 3 ? 0 : index - 3; }

std::string FairyIconName(const FairyLooks& looks, size_t index, bool owned) {
  // Caps the look at 2, so an index above 5 reuses the last icon; healer fairy 4 not owned gives
  // "fairyhealupgrade_2_gray".
  const std::string name = looks.icons[LookOfFairy(index) < 3 ? LookOfFairy(index) : 2];
  return owned ? name : name + "_gray";
}

std::string FairyPictureName(const FairyLooks& looks, size_t index) {
  return looks.picturePrefix + std::to_string(index + 1);
}

const FairyList& FairiesOf(const DataManager& dm, FairyType kind) {
  // Static, because the function returns a reference that must outlive the call.
  static const FairyList kNone;
  if (kind == FairyType::Attaker) return dm.vAttackerFairyInfo;
  if (kind == FairyType::Healer) return dm.vHealerFairyInfo;
  return kNone;
}

}  // namespace menus
