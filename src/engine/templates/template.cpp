#include "engine/templates/template.h"

#include <set>

namespace engine::templates {

namespace {

const std::set<std::string, std::less<>> kNodeKeys = {"name",     "active", "tag",        "layer",   "position",
                                                      "rotation", "scale",  "components", "children"};

// Paths while the template loads: checks against the parsed node tree.
class LoadResolver : public Resolver {
 public:
  explicit LoadResolver(const Template& t) : m_t(t) {}
  bool Object(std::string_view path, GameObject** out, std::string& err) override {
    if (out) *out = nullptr;
    return Node(path, err) != nullptr;
  }
  bool ComponentAt(std::string_view path, const std::function<bool(const Component*)>& isType, std::string_view wanted,
                   Component** out, std::string& err) override {
    if (out) *out = nullptr;
    const NodeDesc* n = Node(path, err);
    if (!n) return false;
    for (const auto& c : n->components)
      if (const Component* proto = ComponentRegistry::Prototype(*c.type); proto && isType(proto)) return true;
    err = "no " + std::string(wanted) + " on '" + std::string(path) + "'";
    return false;
  }

 private:
  const NodeDesc* Node(std::string_view path, std::string& err) const {
    bool ambiguous = false;
    const NodeDesc* n = m_t.FindNode(path, &ambiguous);
    if (!n) err = "no object '" + std::string(path) + "' in the template";
    else if (ambiguous) err = "object path '" + std::string(path) + "' is ambiguous (siblings share a name)";
    return ambiguous ? nullptr : n;
  }
  const Template& m_t;
};

struct Reader {
  std::string source;
  std::vector<std::string>* errors;
  bool ok = true;
  void Fail(const std::string& where, const std::string& what) {
    ok = false;
    if (errors) errors->push_back(source + ": " + where + ": " + what);
  }
};

bool ReadVec3(const Json& v, Vec3& out, std::string& err) {
  float f[3] = {0, 0, 0};
  if (!ReadFloats(v, f, 2, 3, nullptr, err)) return false;
  out = {f[0], f[1], f[2]};
  return true;
}

void ReadNode(const Json& j, const std::string& parentWhere, NodeDesc& node, Reader& rd) {
  if (!j.is_object()) {
    rd.Fail(parentWhere.empty() ? "/" : parentWhere, "an object must be a JSON object, got " + DescribeJson(j));
    return;
  }
  if (auto it = j.find("name"); it != j.end()) {
    if (it->is_string() && !it->get<std::string>().empty()) node.name = it->get<std::string>();
    else rd.Fail(parentWhere + "/?", "'name' must be non-empty text");
  }
  const std::string where = parentWhere + "/" + node.name;
  std::string err;
  for (const auto& [key, value] : j.items()) {
    if (!kNodeKeys.count(key)) {
      rd.Fail(where, "unknown key '" + key + "'");
      continue;
    }
    if (key == "active" && !value.is_boolean()) rd.Fail(where, "'active' must be true or false");
    if (key == "tag" && !value.is_string()) rd.Fail(where, "'tag' must be text");
    if (key == "layer" && !value.is_number_integer()) rd.Fail(where, "'layer' must be a whole number");
    if (key == "position" || key == "rotation" || key == "scale") {
      Vec3& target = key == "position" ? node.position : key == "rotation" ? node.rotation : node.scale;
      if (!ReadVec3(value, target, err)) rd.Fail(where, "'" + key + "': " + err);
    }
    if ((key == "components" || key == "children") && !value.is_array()) rd.Fail(where, "'" + key + "' must be a list");
  }
  if (auto it = j.find("active"); it != j.end() && it->is_boolean()) node.active = it->get<bool>();
  if (auto it = j.find("tag"); it != j.end() && it->is_string()) node.tag = it->get<std::string>();
  if (auto it = j.find("layer"); it != j.end() && it->is_number_integer()) {
    const int64_t layer = it->get<int64_t>();
    if (layer < 0 || layer > 31) rd.Fail(where, "'layer' must be from 0 to 31");
    else node.layer = static_cast<int>(layer);
  }

  if (auto it = j.find("components"); it != j.end() && it->is_array()) {
    for (const auto& c : *it) {
      if (!c.is_object()) {
        rd.Fail(where, "a component must be a JSON object");
        continue;
      }
      auto type = c.find("type");
      if (type == c.end() || !type->is_string()) {
        rd.Fail(where, "a component needs a 'type'");
        continue;
      }
      const std::string typeName = type->get<std::string>();
      const TypeInfo* info = ComponentRegistry::Find(typeName);
      if (!info) {
        rd.Fail(where, "unknown component '" + typeName + "'");
        continue;
      }
      if (!info->create) {
        rd.Fail(where, "component '" + typeName + "' cannot be created (abstract)");
        continue;
      }
      ComponentDesc desc;
      desc.type = info;
      desc.where = where;
      desc.fields = Json::object();
      for (const auto& [key, value] : c.items()) {
        if (key == "type") continue;
        if (key == "enabled") {
          if (value.is_boolean()) desc.enabled = value.get<bool>();
          else rd.Fail(where, typeName + ": 'enabled' must be true or false");
          continue;
        }
        if (!ComponentRegistry::FindField(*info, key)) {
          rd.Fail(where, typeName + ": unknown field '" + key + "'");
          continue;
        }
        desc.fields[key] = value;
      }
      node.components.push_back(std::move(desc));
    }
  }
  if (auto it = j.find("children"); it != j.end() && it->is_array()) {
    for (const auto& ch : *it) {
      node.children.emplace_back();
      ReadNode(ch, where, node.children.back(), rd);
    }
  }
}

void CheckFields(const NodeDesc& node, Resolver& r, Reader& rd) {
  for (const auto& c : node.components)
    for (const auto& [key, value] : c.fields.items()) {
      std::string err;
      const FieldBinding* f = ComponentRegistry::FindField(*c.type, key);
      if (f && !f->apply(nullptr, value, r, err)) rd.Fail(c.where, c.type->name + "." + key + ": " + err);
    }
  for (const auto& ch : node.children) CheckFields(ch, r, rd);
}

}  // namespace

std::shared_ptr<const Template> Template::Parse(std::string_view source, std::string_view text,
                                                std::vector<std::string>* errors) {
  Reader rd{std::string(source), errors};
  Json j;
  try {
    j = Json::parse(text.begin(), text.end());
  } catch (const Json::parse_error& e) {
    rd.Fail("/", std::string("not valid JSON: ") + e.what());
    return nullptr;
  }
  auto t = std::make_shared<Template>();
  t->m_source = std::string(source);
  ReadNode(j, "", t->m_root, rd);
  if (!rd.ok) return nullptr;
  LoadResolver resolver(*t);
  CheckFields(t->m_root, resolver, rd);
  if (!rd.ok) return nullptr;
  return t;
}

const NodeDesc* Template::FindNode(std::string_view path, bool* ambiguous) const {
  if (ambiguous) *ambiguous = false;
  const NodeDesc* n = &m_root;
  size_t start = 0;
  while (n && start <= path.size()) {
    const size_t slash = path.find('/', start);
    const std::string_view part =
        path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
    if (!part.empty()) {
      const NodeDesc* next = nullptr;
      for (const auto& ch : n->children)
        if (ch.name == part) {
          if (next && ambiguous) *ambiguous = true;
          if (!next) next = &ch;
        }
      n = next;
    }
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return n;
}

}  // namespace engine::templates
