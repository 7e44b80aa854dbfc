#pragma once
// The plaintext layout of the save record: little-endian, field after field, no gaps.
//
// Every count and text length comes from the file, so each is bounded before anything is
// allocated, and a record is either read whole or refused. After the last field the writer
// adds a check trailer (4-byte magic, then the first 8 bytes of the SHA-256 of everything
// before it) so that damage inside an enciphered file, which deciphering alone cannot
// always notice, is caught. Readers that do not know the trailer ignore it as bytes after
// the last field; files written without it still load.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "data/save/older_save_record.h"
#include "data/save/save_record.h"
#include "data/save/save_record_fields.h"

namespace data {

// A stored record larger than this is damage, not progress. Lists, texts and dates have
// their bounds in save_record_fields.h.
inline constexpr std::size_t kMaxSaveFileBytes = std::size_t{4} << 20;

inline constexpr std::size_t kSaveTrailerBytes = 12;

// The plaintext of a record, trailer included. Empty, with the reason, when the record
// holds something a reader would refuse (a list or text over its bound, a fixed array
// larger than its size, a date out of range), so the game never writes what it cannot read.
std::optional<std::vector<uint8_t>> Serialize(const SaveRecord& record, std::string* error = nullptr);

// Reads a plaintext record whole. Empty, with the reason, when the data ends early, a count
// or length is out of bounds, a date is out of range, the trailer does not match, or bytes
// other than a trailer or zero fill follow the last field.
std::optional<SaveRecord> Deserialize(std::span<const uint8_t> bytes, std::string* error = nullptr);

// The older layout, read as far as the extent says; bytes after that are ignored.
std::optional<OlderSaveRecord> DeserializeOlder(std::span<const uint8_t> bytes, OlderSaveExtent extent,
                                                std::string* error = nullptr);

// The game never writes the older format; tests and tools make files in it with this.
std::optional<std::vector<uint8_t>> SerializeOlder(const OlderSaveRecord& older, OlderSaveExtent extent,
                                                   std::string* error = nullptr);

}  // namespace data
