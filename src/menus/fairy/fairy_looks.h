#pragma once
// What each fairy kind looks like on the menus: the companion row of the character tab and
// the fairy change popup share these names. Fairies 1-3 of a kind share one ability look,
// fairies 4 and 5 have their own; fairy 0 has none.
#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "data/define_enum.h"
#include "data/define_struct.h"

class DataManager;

namespace menus {

struct FairyLooks {
  DefineEnum::FairyType kind;
  const char* title;          // the fairy change popup's title
  const char* picturePrefix;  // + (index + 1)
  std::array<const char*, 3> icons;          // owned; "_gray" is the not-owned form
  std::array<const char*, 3> popupCaptions;  // the icons' captions
  std::array<const char*, 3> rowCaptions;    // the ability captions of the popup's rows
  DefineEnum::ListViewType list;             // the popup's rows registered as
};

// The looks of the kind; null for any other value.
const FairyLooks* LooksOf(DefineEnum::FairyType kind);
// Look 0 serves fairies 1-3, look 1 fairy 4, look 2 fairy 5.
size_t LookOfFairy(size_t index);
std::string FairyIconName(const FairyLooks& looks, size_t index, bool owned);
std::string FairyPictureName(const FairyLooks& looks, size_t index);

using FairyList = std::vector<std::shared_ptr<DefineStruct::FairyInfo>>;
// The fairies of a kind in table order; an empty list for any other value.
const FairyList& FairiesOf(const DataManager& dm, DefineEnum::FairyType kind);

}  // namespace menus
