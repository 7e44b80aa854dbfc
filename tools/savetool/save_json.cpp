#include "savetool/save_json.h"

#include <limits>
#include <set>
#include <stdexcept>
#include <type_traits>

#include "data/save/save_record_fields.h"

namespace savetool {

namespace {

using data::DateTime;
using Json = nlohmann::ordered_json;

template <class T>
constexpr bool kIsRecord = data::kIsSavedEntry<T> || std::is_same_v<T, data::SaveRecord>;

// Each record's fields by name, in file order, from the game's own list.
template <class R, class V>
void Visit(R& r, V&& v) {
  if constexpr (std::is_same_v<std::remove_const_t<R>, data::SaveRecord>) data::VisitSaveRecord(r, v);
  else data::VisitEntry(r, v);
}

// ---- writing ----

Json Out(bool v) { return v; }
Json Out(int32_t v) { return v; }
Json Out(int64_t v) { return v; }
Json Out(uint8_t v) { return v; }
Json Out(const std::string& v) { return v; }
Json Out(DateTime v) { return v.Ticks; }  // 100 ns ticks since 0001-01-01
Json Out(const std::optional<DateTime>& v) { return v ? Json(v->Ticks) : Json(nullptr); }
Json Out(const std::vector<bool>& v) {
  Json a = Json::array();
  for (const bool b : v) a.push_back(b);
  return a;
}
template <class T>
requires kIsRecord<T> Json Out(const T& record);
template <class T>
Json Out(const std::vector<T>& v) {
  Json a = Json::array();
  for (const T& e : v) a.push_back(Out(e));
  return a;
}
template <class T, std::size_t N>
Json Out(const std::array<T, N>& v) {
  Json a = Json::array();
  for (const T& e : v) a.push_back(Out(e));
  return a;
}
template <class T>
requires kIsRecord<T> Json Out(const T& record) {
  Json o = Json::object();
  Visit(record, [&](const char* name, const auto& field, std::size_t = 0) { o[name] = Out(field); });
  return o;
}

// ---- reading ----

[[noreturn]] void Bad(const std::string& path, const std::string& what) {
  throw std::runtime_error(path + ": " + what);
}

template <class Int>
void In(const Json& j, Int& out, const std::string& path) requires std::is_integral_v<Int> &&
    (!std::is_same_v<Int, bool>) {
  if (!j.is_number_integer()) Bad(path, "expected a whole number");
  if (j.is_number_unsigned()) {
    const auto u = j.get<uint64_t>();
    if (u > static_cast<uint64_t>(std::numeric_limits<Int>::max())) Bad(path, "number out of range");
    out = static_cast<Int>(u);
    return;
  }
  const auto s = j.get<int64_t>();
  if (s < static_cast<int64_t>(std::numeric_limits<Int>::min()) ||
      s > static_cast<int64_t>(std::numeric_limits<Int>::max()))
    Bad(path, "number out of range");
  out = static_cast<Int>(s);
}
void In(const Json& j, bool& out, const std::string& path) {
  if (!j.is_boolean()) Bad(path, "expected true or false");
  out = j.get<bool>();
}
void In(const Json& j, std::string& out, const std::string& path) {
  if (!j.is_string()) Bad(path, "expected a text");
  out = j.get<std::string>();
}
void In(const Json& j, DateTime& out, const std::string& path) { In(j, out.Ticks, path); }
void In(const Json& j, std::optional<DateTime>& out, const std::string& path) {
  if (j.is_null()) {
    out.reset();
    return;
  }
  out.emplace();
  In(j, *out, path);
}
template <class T>
requires kIsRecord<T>
void In(const Json& j, T& record, const std::string& path);
template <class T>
void In(const Json& j, std::vector<T>& out, const std::string& path) {
  if (!j.is_array()) Bad(path, "expected a list");
  out.assign(j.size(), T{});
  for (std::size_t i = 0; i < j.size(); ++i) {
    T e{};
    In(j[i], e, path + "[" + std::to_string(i) + "]");
    out[i] = e;
  }
}
template <class T, std::size_t N>
void In(const Json& j, std::array<T, N>& out, const std::string& path) {
  if (!j.is_array() || j.size() != N) Bad(path, "expected a list of " + std::to_string(N));
  for (std::size_t i = 0; i < N; ++i) In(j[i], out[i], path + "[" + std::to_string(i) + "]");
}
template <class T>
requires kIsRecord<T>
void In(const Json& j, T& record, const std::string& path) {
  if (!j.is_object()) Bad(path, "expected an object");
  std::set<std::string> known;
  Visit(record, [&](const char* name, auto& field, std::size_t = 0) {
    known.insert(name);
    const std::string at = path.empty() ? std::string(name) : path + "." + name;
    const auto it = j.find(name);
    if (it == j.end()) Bad(at, "missing");
    In(*it, field, at);
  });
  for (const auto& item : j.items())
    if (!known.count(item.key())) Bad(path.empty() ? item.key() : path + "." + item.key(), "unknown field");
}

}  // namespace

nlohmann::ordered_json ToJson(const data::SaveRecord& record) { return Out(record); }

std::optional<data::SaveRecord> FromJson(const nlohmann::ordered_json& json, std::string* error) {
  data::SaveRecord record;
  try {
    In(json, record, "");
  } catch (const std::exception& e) {
    if (error) *error = e.what();
    return std::nullopt;
  }
  return record;
}

}  // namespace savetool
