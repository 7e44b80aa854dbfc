#include "engine/audio/audio_device.h"

#include <map>

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"

namespace engine {

namespace {
std::map<const Engine*, AudioDevice*>& Installed() {
  static std::map<const Engine*, AudioDevice*> m;
  return m;
}

uint64_t NextSerial() {
  static uint64_t serial = 0;
  return ++serial;
}

// Holds the device on a persistent object, so that it dies with the engine's world.
class AudioDeviceOwner : public Component {
 public:
  std::unique_ptr<AudioDevice> device;
};
}  // namespace

AudioDevice::AudioDevice() : m_serial(NextSerial()) {}

AudioDevice::~AudioDevice() {
  std::erase_if(Installed(), [this](const auto& entry) { return entry.second == this; });
}

AudioDevice* AudioDevice::Current() {
  auto it = Installed().find(Engine::Current());
  return it == Installed().end() ? nullptr : it->second;
}

AudioDevice* AudioDevice::Install(std::unique_ptr<AudioDevice> device) {
  Engine* e = Engine::Current();
  if (!e || !device) return nullptr;
  static const char* kHolderName = "AudioDevice";
  GameObject* holder = GameObject::Find(kHolderName);
  AudioDeviceOwner* owner = holder ? holder->GetComponent<AudioDeviceOwner>() : nullptr;
  if (!owner) {
    holder = GameObject::Create(kHolderName);
    GameObject::DontDestroyOnLoad(holder);
    owner = holder->AddComponent<AudioDeviceOwner>();
  }
  owner->device = std::move(device);  // the previous device leaves the map as it dies
  Installed()[e] = owner->device.get();
  return owner->device.get();
}

}  // namespace engine
