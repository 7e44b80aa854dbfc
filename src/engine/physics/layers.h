#pragma once
// Named layers: up to 32, numbered in the order they are first named. Layer 0 is "Default".
// GameObject::layer() holds the number; the collision matrix of Physics2D works on numbers.
#include <string>
#include <string_view>

namespace engine {

class Layers {
 public:
  static constexpr int kMaxLayers = 32;

  // The layer of that name, created on first use; -1 for an empty name or when all 32 are taken.
  static int NameToLayer(std::string_view name);
  // The name of a layer, or "" for a number that names none.
  static std::string LayerToName(int layer);
  // Forgets every name but "Default" (tests that fill the table).
  static void ClearNames();
};

}  // namespace engine
