#pragma once
// A template: an object tree read from a JSON file under the asset folder.
//
//   { "name": "TextPopup", "active": true, "tag": "Untagged", "layer": 5,
//     "position": [0, 0, 0], "rotation": [0, 0, 0], "scale": [1, 1, 1],
//     "components": [ { "type": "Panel", "depth": 15 },
//                     { "type": "TextPopup", "enabled": true, "TextLabel": "Body/Text" } ],
//     "children": [ { "name": "Body", ... } ] }
//
// Every key is checked when the file is read: an unknown key, component type or field,
// a value of the wrong kind and a reference to a missing object are load errors that
// name the file and the object ("Prefab/Popup/X.json: /TextPopup/Body: unknown
// component 'Foo'"). References are paths from the template's root ("" is the root).
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/templates/component_registry.h"

namespace engine::templates {

struct ComponentDesc {
  const TypeInfo* type = nullptr;
  bool enabled = true;
  Json fields;        // the object's members other than "type" and "enabled", in file order
  std::string where;  // "/Root/Child" for messages
};

struct NodeDesc {
  std::string name = "GameObject";
  bool active = true;
  std::string tag = "Untagged";
  int layer = 0;
  Vec3 position;
  Vec3 rotation;
  Vec3 scale = Vec3::one();
  std::vector<ComponentDesc> components;
  std::vector<NodeDesc> children;
};

class Template {
 public:
  // Reads a template from JSON text; source names the file in messages. Returns null and
  // fills errors (one line each) when anything is wrong.
  static std::shared_ptr<const Template> Parse(std::string_view source, std::string_view text,
                                               std::vector<std::string>* errors);

  const std::string& source() const { return m_source; }
  const NodeDesc& root() const { return m_root; }
  // The node at a path from the root ("" the root); null when missing. ambiguous is set
  // when more than one sibling carries a name on the way.
  const NodeDesc* FindNode(std::string_view path, bool* ambiguous = nullptr) const;

 private:
  std::string m_source;
  NodeDesc m_root;
};

}  // namespace engine::templates
