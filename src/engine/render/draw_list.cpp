#include "engine/render/draw_list.h"

#include <algorithm>

namespace engine {

void DrawList::Sort() {
  // A command holds several strings: sorting the commands themselves would move them at
  // every step of the sort. The small keys are sorted, then each command moves once.
  m_keys.clear();
  for (size_t i = 0; i < m_commands.size(); ++i) {
    const DrawCommand& c = m_commands[i];
    m_keys.push_back({c.renderQueue, c.panelDepth, c.widgetDepth, c.order, static_cast<uint32_t>(i)});
  }
  const auto before = [](const SortKey& a, const SortKey& b) {
    if (a.renderQueue != b.renderQueue) return a.renderQueue < b.renderQueue;
    if (a.panelDepth != b.panelDepth) return a.panelDepth < b.panelDepth;
    if (a.widgetDepth != b.widgetDepth) return a.widgetDepth < b.widgetDepth;
    if (a.order != b.order) return a.order < b.order;
    return a.at < b.at;
  };
  if (std::is_sorted(m_keys.begin(), m_keys.end(), before)) return;
  std::sort(m_keys.begin(), m_keys.end(), before);
  m_sorted.clear();
  m_sorted.reserve(m_commands.size());
  for (const SortKey& k : m_keys) m_sorted.push_back(std::move(m_commands[k.at]));
  m_commands.swap(m_sorted);
}

}  // namespace engine
