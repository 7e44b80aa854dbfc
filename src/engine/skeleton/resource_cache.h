#pragma once
// Cache of parsed text resources (skeleton data, atlases), keyed by the file a resource
// path resolves to, so that every user of a path shares one parsed copy. A path that
// cannot be found or parsed gives null and is logged once.
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace engine {

template <class T>
class TextResourceCache {
 public:
  // Parses the text of a resource; null with a reason when it is not valid.
  using Parser =
      std::function<std::shared_ptr<const T>(const std::string& text, const std::string& path, std::string* error)>;

  TextResourceCache(const char* kind, Parser parser) : m_kind(kind), m_parser(std::move(parser)) {}

  std::shared_ptr<const T> Load(std::string_view path) {
    const auto file = Resources::Resolve(path, {".json", ".txt"});
    if (!file) {
      LogOnce(std::string(path), "not found");
      return nullptr;
    }
    if (auto it = m_loaded.find(*file); it != m_loaded.end()) return it->second;
    const auto text = Resources::LoadText(path);
    std::string error = "unreadable";
    std::shared_ptr<const T> parsed = text ? m_parser(*text, std::string(path), &error) : nullptr;
    if (!parsed) {
      LogOnce(std::string(path), error);
      return nullptr;
    }
    m_loaded.emplace(*file, parsed);
    return parsed;
  }

  void Clear() {
    m_loaded.clear();
    m_logged.clear();
  }

 private:
  void LogOnce(const std::string& path, const std::string& why) {
    if (m_logged.insert(path).second) log::Warning(std::string(m_kind) + " \"" + path + "\": " + why);
  }

  const char* m_kind;
  Parser m_parser;
  std::unordered_map<std::string, std::shared_ptr<const T>> m_loaded;
  std::set<std::string> m_logged;
};

}  // namespace engine
