#include "engine/audio/channel_table.h"

namespace engine {

int ChannelTable::Open() {
  for (size_t i = 0; i < m_channels.size(); ++i)
    if (!m_channels[i].open) {
      m_channels[i] = Entry{true, {}};
      return static_cast<int>(i);
    }
  m_channels.push_back(Entry{true, {}});
  return static_cast<int>(m_channels.size() - 1);
}

void ChannelTable::Close(int channel) {
  if (ChannelSettings* s = Get(channel)) {
    *s = {};
    m_channels[static_cast<size_t>(channel)].open = false;
  }
}

ChannelSettings* ChannelTable::Get(int channel) {
  if (channel < 0 || static_cast<size_t>(channel) >= m_channels.size()) return nullptr;
  Entry& e = m_channels[static_cast<size_t>(channel)];
  return e.open ? &e.settings : nullptr;
}

const ChannelSettings* ChannelTable::Get(int channel) const { return const_cast<ChannelTable*>(this)->Get(channel); }

}  // namespace engine
