#pragma once
// Channel bookkeeping shared by the audio devices: which channels are open and the
// settings each holds. Closed channels are reused first.
#include <string>
#include <vector>

namespace engine {

struct ChannelSettings {
  std::string clip;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool playing = false;  // as far as the device was told
};

class ChannelTable {
 public:
  // Index of a freshly reset channel.
  int Open();
  void Close(int channel);
  // Null for a channel that is not open.
  ChannelSettings* Get(int channel);
  const ChannelSettings* Get(int channel) const;
  int size() const { return static_cast<int>(m_channels.size()); }

 private:
  struct Entry {
    bool open = false;
    ChannelSettings settings;
  };
  std::vector<Entry> m_channels;
};

}  // namespace engine
