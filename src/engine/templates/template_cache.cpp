#include "engine/templates/template_cache.h"

#include <map>

#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace engine::templates {

namespace {
struct Entry {
  std::shared_ptr<const Template> tmpl;
  std::string error;
};

// Keyed by asset folder and path, so a test that points Resources elsewhere reads anew.
std::map<std::pair<std::string, std::string>, Entry>& Cache() {
  static std::map<std::pair<std::string, std::string>, Entry> m;
  return m;
}

Entry Read(std::string_view path) {
  Entry e;
  const std::string name = std::string(path) + ".json";
  if (!Resources::IsSafePath(path)) {
    e.error = name + ": not a resource path";
    return e;
  }
  const auto file = Resources::Resolve(path, {".json"});
  const auto text = file ? Resources::LoadText(path) : std::nullopt;
  if (!text) {
    e.error = name + ": no such template";
    return e;
  }
  std::vector<std::string> errors;
  e.tmpl = Template::Parse(name, *text, &errors);
  for (const auto& line : errors) e.error += (e.error.empty() ? "" : "\n") + line;
  return e;
}
}  // namespace

std::shared_ptr<const Template> TemplateCache::Load(std::string_view path) {
  const auto key = std::make_pair(Resources::Root(), std::string(path));
  auto it = Cache().find(key);
  if (it != Cache().end()) return it->second.tmpl;
  it = Cache().emplace(key, Read(path)).first;
  // A caller that asks again every frame must not flood the log: the failure is told once,
  // and Error keeps it.
  if (!it->second.tmpl) log::Error("template load failed: " + it->second.error);
  return it->second.tmpl;
}

std::string TemplateCache::Error(std::string_view path) {
  auto it = Cache().find(std::make_pair(Resources::Root(), std::string(path)));
  return it == Cache().end() ? std::string() : it->second.error;
}

void TemplateCache::Clear() { Cache().clear(); }

}  // namespace engine::templates
