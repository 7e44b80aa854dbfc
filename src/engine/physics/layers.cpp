#include "engine/physics/layers.h"

#include <array>

#include "engine/core/log.h"

namespace engine {

namespace {
struct LayerTable {
  std::array<std::string, Layers::kMaxLayers> names{"Default"};
  int count = 1;
};

LayerTable& Table() {
  static LayerTable t;
  return t;
}
}  // namespace

int Layers::NameToLayer(std::string_view name) {
  if (name.empty()) return -1;
  LayerTable& t = Table();
  for (int i = 0; i < t.count; ++i)
    if (t.names[static_cast<size_t>(i)] == name) return i;
  if (t.count == kMaxLayers) {
    log::Warning("no layer left for \"" + std::string(name) + "\"; all 32 are named");
    return -1;
  }
  t.names[static_cast<size_t>(t.count)] = std::string(name);
  return t.count++;
}

std::string Layers::LayerToName(int layer) {
  const LayerTable& t = Table();
  if (layer < 0 || layer >= t.count) return {};
  return t.names[static_cast<size_t>(layer)];
}

void Layers::ClearNames() { Table() = LayerTable{}; }

}  // namespace engine
