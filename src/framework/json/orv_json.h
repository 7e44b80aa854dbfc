#pragma once
// A JSON reply as a small tree: each node is one object, a map from key to value.
// Booleans and nulls are dropped while reading, so a member holding one is simply absent.
// Replies come from the network, so reading never throws and never recurses on the text:
// anything malformed, too deep, not an object at the top or holding a number that fits
// no stored type gives no tree at all.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace OrvModel {

class OrvJson;
struct JsonValue;
using JsonList = std::vector<JsonValue>;
using JsonDict = std::map<std::string, JsonValue, std::less<>>;

// One stored value: integers that fit 32 bits are int32, larger ones int64, numbers with a
// fraction or exponent double; objects and arrays are shared read-only subtrees.
struct JsonValue {
  std::variant<int32_t, int64_t, double, std::string, std::shared_ptr<const OrvJson>, std::shared_ptr<const JsonList>>
      value;
};

// A value as a 32-bit integer: integers that fit, doubles rounded half to even, strings
// of decimal digits with an optional sign. Nothing for anything else.
std::optional<int32_t> JsonToInt32(const JsonValue& v);
// A value as text: strings unchanged, numbers in decimal form. Nothing for objects and lists.
std::optional<std::string> JsonToString(const JsonValue& v);

class OrvJson {
 public:
  // Deeper texts are refused, which also bounds the work of freeing a tree.
  static constexpr int kMaxDepth = 512;

  OrvJson() = default;
  explicit OrvJson(JsonDict dict) : m_dict(std::move(dict)) {}

  // The tree of a text whose top level is an object; nothing on any failure (malformed or
  // cut-off text, a key repeated within one object, nesting beyond kMaxDepth, an integer
  // beyond 64 bits, text after the object).
  static std::shared_ptr<const OrvJson> ParseJson(std::string_view jsonString);

  int32_t size() const { return static_cast<int32_t>(m_dict.size()); }
  bool HasKey(std::string_view key) const { return m_dict.find(key) != m_dict.end(); }

  // The member as a 32-bit integer; nothing when it is absent or does not convert.
  std::optional<int32_t> TryGetInt32(std::string_view key) const;
  // -1 when the member is absent or does not convert.
  int32_t GetInt32(std::string_view key) const { return TryGetInt32(key).value_or(-1); }
  // The member as text; empty when it is absent or an object or a list.
  std::string GetString(std::string_view key) const;
  // The member if it is an object; nothing if it holds anything else; a new empty node
  // when it is absent.
  std::shared_ptr<const OrvJson> GetJson(std::string_view key) const;
  // The member if it is a list; nothing otherwise.
  std::shared_ptr<const JsonList> GetList(std::string_view key) const;

  const JsonDict& dict() const { return m_dict; }

 private:
  const JsonValue* Find(std::string_view key) const;

  JsonDict m_dict;
};

}  // namespace OrvModel
