// Builds the tree from nlohmann's event reader, which walks the text with its own stack,
// so a hostile nesting depth costs no call stack here; depth is still bounded to keep
// the tree's destruction (which does recurse) shallow.
#include <limits>
#include <nlohmann/json.hpp>

#include "framework/json/orv_json.h"

namespace OrvModel {

namespace {

class TreeBuilder {
 public:
  using Json = nlohmann::json;

  std::shared_ptr<const OrvJson> TakeResult() { return std::move(m_result); }

  // Booleans and nulls leave no entry, but only inside the top-level object.
  bool null() { return !m_stack.empty(); }
  bool boolean(bool) { return !m_stack.empty(); }

  bool number_integer(Json::number_integer_t n) {
    if (n >= std::numeric_limits<int32_t>::min() && n <= std::numeric_limits<int32_t>::max())
      return Add({static_cast<int32_t>(n)});
    return Add({static_cast<int64_t>(n)});
  }
  bool number_unsigned(Json::number_unsigned_t n) {
    if (n > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) return false;
    return number_integer(static_cast<Json::number_integer_t>(n));
  }
  bool number_float(Json::number_float_t d, const Json::string_t& text) {
    // The reader turns an integer too long for 64 bits into a double; no stored type holds it.
    if (text.find_first_of(".eE") == std::string::npos) return false;
    return Add({d});
  }
  bool string(Json::string_t& s) { return Add({std::move(s)}); }
  bool binary(Json::binary_t&) { return false; }

  bool start_object(std::size_t) { return Push(false); }
  bool key(Json::string_t& k) {
    m_stack.back().key = std::move(k);
    return true;
  }
  bool end_object() {
    auto node = std::make_shared<const OrvJson>(std::move(m_stack.back().dict));
    m_stack.pop_back();
    if (m_stack.empty()) {
      m_result = std::move(node);
      return true;
    }
    return Add({std::move(node)});
  }

  bool start_array(std::size_t) { return !m_stack.empty() && Push(true); }
  bool end_array() {
    auto list = std::make_shared<const JsonList>(std::move(m_stack.back().list));
    m_stack.pop_back();
    return Add({std::move(list)});
  }

  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

 private:
  struct Frame {
    bool bArray = false;
    JsonDict dict;
    JsonList list;
    std::string key;
  };

  bool Push(bool bArray) {
    if (m_stack.size() >= static_cast<size_t>(OrvJson::kMaxDepth)) return false;
    m_stack.push_back(Frame{bArray, {}, {}, {}});
    return true;
  }

  bool Add(JsonValue v) {
    if (m_stack.empty()) return false;  // a top level that is not an object
    Frame& top = m_stack.back();
    if (top.bArray) {
      top.list.push_back(std::move(v));
      return true;
    }
    return top.dict.emplace(top.key, std::move(v)).second;  // a repeated key fails
  }

  std::vector<Frame> m_stack;
  std::shared_ptr<const OrvJson> m_result;
};

}  // namespace

std::shared_ptr<const OrvJson> OrvJson::ParseJson(std::string_view jsonString) {
  try {
    TreeBuilder builder;
    const bool ok = nlohmann::json::sax_parse(jsonString.data(), jsonString.data() + jsonString.size(), &builder);
    return ok ? builder.TakeResult() : nullptr;
  } catch (...) {
    return nullptr;  // out of memory on a huge reply
  }
}

}  // namespace OrvModel
