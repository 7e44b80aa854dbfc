#include "engine/render/draw_list.h"

#include <algorithm>

namespace engine {

void DrawList::Sort() {
  std::stable_sort(m_commands.begin(), m_commands.end(), [](const DrawCommand& a, const DrawCommand& b) {
    if (a.renderQueue != b.renderQueue) return a.renderQueue < b.renderQueue;
    if (a.panelDepth != b.panelDepth) return a.panelDepth < b.panelDepth;
    if (a.widgetDepth != b.widgetDepth) return a.widgetDepth < b.widgetDepth;
    return a.order < b.order;
  });
}

}  // namespace engine
