#include "services/native_manager.h"

#include "data/data_manager.h"
#include "engine/core/log.h"
#include "framework/util/existing_data_manager.h"
#include "framework/util/persistent_singleton.h"
#include "services/stand_in_android_side.h"

namespace OrvNative {

namespace {

NativeManager::AndroidSideFactory& Factory() {
  static NativeManager::AndroidSideFactory factory;
  return factory;
}

}  // namespace

NativeManager* NativeManager::instance() { return framework::FindOrCreatePersistent<NativeManager>("NativeManager"); }

void NativeManager::SetAndroidSideFactory(AndroidSideFactory factory) { Factory() = std::move(factory); }

void NativeManager::Awake() {
  m_AndroidSide = Factory() ? Factory()() : nullptr;
  if (!m_AndroidSide) m_AndroidSide = std::make_shared<StandInAndroidSide>(AndroidScript::FromSettings());
  std::weak_ptr<MainThreadQueue> queue = m_MainQueue;
  engine::Handle<NativeManager> self = engine::MakeHandle(this);
  m_AndroidSide->Start([queue, self](const std::string& method, const std::string& argument) {
    if (auto q = queue.lock())
      q->Post([self, method, argument] {
        if (NativeManager* nm = self.get()) nm->OnMessage(method, argument);
      });
  });
}

void NativeManager::Update() {
  if (m_AndroidSide) m_AndroidSide->Settle();
  m_MainQueue->Drain();
}

void NativeManager::OnDestroy() {
  if (m_AndroidSide) m_AndroidSide->Stop();
}

void NativeManager::OnMessage(const std::string& method, const std::string& argument) {
  if (method == "GetCountryCode") GetCountryCode(argument);
  else if (method == "PushTokenCallback") PushTokenCallback(argument);
  else engine::log::Warning("NativeManager: unknown message " + method);
}

void NativeManager::runOnUIThread(const std::string& className, const std::string& method,
                                  std::function<void(std::string)> callback) {
  NativeManager* nm = instance();
  if (!nm || !nm->m_AndroidSide) return;
  std::weak_ptr<IAndroidSide> side = nm->m_AndroidSide;
  std::weak_ptr<MainThreadQueue> queue = nm->m_MainQueue;
  nm->m_AndroidSide->RunOnUiThread([side, queue, className, method, callback = std::move(callback)] {
    const auto android = side.lock();
    if (!android) return;
    std::optional<std::string> result = android->CallStatic(className, method);
    if (!result) return;
    if (auto q = queue.lock())
      q->Post([callback, value = std::move(*result)] {
        if (callback) callback(value);
      });
  });
}

void NativeManager::GetCountry(std::function<void(std::string)> callback) {
  runOnUIThread(NativeClassName, "GetCountry", std::move(callback));
}

void NativeManager::GetPushToken(std::function<void(std::string)> callback) {
  engine::log::Debug("Razedevavovav GetPushToken");
  runOnUIThread(NativeClassName, "GetPushToken", std::move(callback));
}

void NativeManager::PushInit() {
  NativeManager* nm = instance();
  if (nm && nm->m_AndroidSide) nm->m_AndroidSide->CallOnNewInstance(PushClassName, "registToken");
}

void NativeManager::GetCountryCode(const std::string& CC) {
  DataManager* dm = framework::ExistingDataManager();
  if (!dm) return;
  dm->eNextState = DefineEnum::NextEnum::Complete;
  if (!CC.empty()) dm->mCountryCode = CC;
}

void NativeManager::PushTokenCallback(const std::string& token) {
  DataManager* dm = framework::ExistingDataManager();
  if (!dm) return;
  if (!token.empty()) dm->m_strToken = token;
  dm->m_PushTokenCallbackFlag = true;
}

}  // namespace OrvNative
