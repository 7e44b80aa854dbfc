#pragma once
// The older save format ("RealSaveData.Data" and old cloud snapshots), read but never
// written by the game: fields 1 to 51 of the current record, then the coupon state, the
// advertisement waits and, in files (not in old cloud snapshots), the boss tickets and the
// free magic-stone factory.
#include <optional>
#include <string>
#include <vector>

#include "data/save/save_record.h"

namespace data {

struct OlderSaveRecord {
  // Fields 1 to 51; AdLimitTimeDate, bReservedByte, BossTicket, CreateTicketTime and the
  // three factory fields hold the older layout's values of the same names. The rest stay
  // at their defaults and are not restored from an older file.
  SaveRecord record;
  std::optional<std::string> m_strCouponDataMD5;  // present only when the file says so
  std::vector<std::string> vCouponUseData;        // used coupon codes, in order of use
  // The reserved byte, boss tickets, ticket clock and factory fields were read; old cloud
  // snapshots stop before them.
  bool bHasLateFields = false;

  bool operator==(const OlderSaveRecord&) const = default;
};

// How far an older stream is read.
enum class OlderSaveExtent {
  File,           // everything, as "RealSaveData.Data" holds it
  CloudSnapshot,  // up to the advertisement waits
};

}  // namespace data
