#include "scenes/find_in_tree.h"

namespace scenes {

engine::GameObject* FindInTree(engine::GameObject* root, std::string_view name) {
  if (!root) return nullptr;
  for (size_t i = 0; i < root->childCount(); ++i) {
    engine::GameObject* child = root->GetChild(i);
    if (child->name() == name) return child;
    if (engine::GameObject* found = FindInTree(child, name)) return found;
  }
  return nullptr;
}

}  // namespace scenes
