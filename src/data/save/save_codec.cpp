#include "data/save/save_codec.h"

#include <openssl/evp.h>

#include <algorithm>
#include <array>

#include "data/save/save_fields.h"

namespace data {

namespace {

using save_fields::BinaryIn;
using save_fields::BinaryOut;
using save_fields::FieldReader;

constexpr std::array<uint8_t, 4> kTrailerMagic = {'Q', 'B', 'c', 'k'};
constexpr std::size_t kDigestBytes = kSaveTrailerBytes - kTrailerMagic.size();

// A long game's record is a few kilobytes; one buffer of this size holds it without regrowing.
constexpr std::size_t kUsualRecordBytes = 8 * 1024;

// SHA-256 looked up once: finding it again on every save and load costs more than hashing
// a record. Held for the rest of the run.
const EVP_MD* Sha256() {
  static EVP_MD* const md = EVP_MD_fetch(nullptr, "SHA256", nullptr);
  return md != nullptr ? md : EVP_sha256();
}

std::optional<std::array<uint8_t, kDigestBytes>> Digest(std::span<const uint8_t> bytes) {
  std::array<uint8_t, EVP_MAX_MD_SIZE> full{};
  unsigned int length = 0;
  if (EVP_Digest(bytes.data(), bytes.size(), full.data(), &length, Sha256(), nullptr) != 1 || length < kDigestBytes)
    return std::nullopt;
  std::array<uint8_t, kDigestBytes> out{};
  std::copy_n(full.begin(), kDigestBytes, out.begin());
  return out;
}

bool HasTrailerMagic(std::span<const uint8_t> bytes) {
  return bytes.size() >= kSaveTrailerBytes &&
         std::equal(kTrailerMagic.begin(), kTrailerMagic.end(), bytes.end() - kSaveTrailerBytes);
}

bool Refuse(std::string* error, const std::string& why) {
  if (error) *error = why;
  return false;
}

bool TooLarge(std::span<const uint8_t> bytes, std::string* error) {
  if (bytes.size() <= kMaxSaveFileBytes) return false;
  return !Refuse(error, "record of " + std::to_string(bytes.size()) + " bytes is larger than any save");
}

std::optional<SaveRecord> ReadAllFields(std::span<const uint8_t> bytes, bool trailerChecked, std::string* error) {
  FieldReader f(bytes);
  SaveRecord r;
  VisitSaveRecord(r, BinaryIn(f));
  f.Field("end");
  if (!f.ok()) {
    Refuse(error, f.error());
    return std::nullopt;
  }
  const std::span<const uint8_t> rest = f.Rest();
  // Without a trailer only zero fill may follow; a checked record must end exactly where
  // the trailer begins.
  const bool restOk =
      trailerChecked ? rest.empty() : std::all_of(rest.begin(), rest.end(), [](uint8_t b) { return b == 0; });
  if (!restOk) {
    Refuse(error, std::to_string(rest.size()) + " unexpected bytes after the last field");
    return std::nullopt;
  }
  return r;
}

template <class Visit>
bool Writable(Visit visit, std::string* error) {
  save_fields::WithinBounds bounds;
  visit(bounds);
  return bounds.ok() || Refuse(error, bounds.why());
}

}  // namespace

std::optional<std::vector<uint8_t>> Serialize(const SaveRecord& record, std::string* error) {
  if (!Writable([&](auto& v) { VisitSaveRecord(record, v); }, error)) return std::nullopt;
  engine::BinaryWriter w;
  w.Reserve(kUsualRecordBytes);
  VisitSaveRecord(record, BinaryOut(w));
  const std::optional<std::array<uint8_t, kDigestBytes>> digest = Digest(w.bytes());
  if (!digest) {
    Refuse(error, "cannot compute the record's check value");
    return std::nullopt;
  }
  w.WriteBytes(kTrailerMagic);
  w.WriteBytes(*digest);
  return w.Take();
}

std::optional<SaveRecord> Deserialize(std::span<const uint8_t> bytes, std::string* error) {
  if (TooLarge(bytes, error)) return std::nullopt;
  if (!HasTrailerMagic(bytes)) return ReadAllFields(bytes, false, error);
  const std::span<const uint8_t> body = bytes.first(bytes.size() - kSaveTrailerBytes);
  const std::optional<std::array<uint8_t, kDigestBytes>> digest = Digest(body);
  if (!digest || !std::equal(digest->begin(), digest->end(), bytes.end() - kDigestBytes)) {
    Refuse(error, "check value does not match: the record is damaged");
    return std::nullopt;
  }
  return ReadAllFields(body, true, error);
}

std::optional<OlderSaveRecord> DeserializeOlder(std::span<const uint8_t> bytes, OlderSaveExtent extent,
                                                std::string* error) {
  if (TooLarge(bytes, error)) return std::nullopt;
  FieldReader f(bytes);
  OlderSaveRecord older;
  VisitCommonFields(older.record, BinaryIn(f));
  VisitOlderTail(older, extent, BinaryIn(f));
  f.Field("end");
  if (!f.ok()) {
    Refuse(error, f.error());
    return std::nullopt;
  }
  older.bHasLateFields = extent == OlderSaveExtent::File;
  return older;
}

std::optional<std::vector<uint8_t>> SerializeOlder(const OlderSaveRecord& older, OlderSaveExtent extent,
                                                   std::string* error) {
  const auto visit = [&](auto& v) {
    VisitCommonFields(older.record, v);
    VisitOlderTail(older, extent, v);
  };
  if (!Writable(visit, error)) return std::nullopt;
  engine::BinaryWriter w;
  BinaryOut out(w);
  visit(out);
  return w.Take();
}

}  // namespace data
