#pragma once
// The player's unique id as a stored record brings it back, and the stored setting "UUID".
#include <cstddef>
#include <string>
#include <string_view>

namespace data {

inline constexpr std::size_t kMaxUniqueIDLength = 128;

// An id a file may hand the game: 1 to 128 visible ASCII characters (no spaces or controls).
// Stored records are outside input, the external folder's above all.
bool IsWellFormedUniqueID(std::string_view id);

// The stored id's rule: when it is not empty and differs from UniqueID, UniqueID takes it,
// every stored setting is deleted, "UUID" is written and the settings are flushed. A
// malformed id is refused with a log line and changes nothing. True when UniqueID changed.
bool ApplyStoredUniqueID(const std::string& stored, std::string& UniqueID);

}  // namespace data
