#include "framework/popup/indicator.h"

#include "framework/util/existing_data_manager.h"
#include "framework/util/persistent_singleton.h"
#include "framework/util/scene_lookup.h"

Indicator* Indicator::instance() { return framework::FindOrCreatePersistent<Indicator>("Indicator"); }

void Indicator::Awake() {
  // The game-state object shows the indicator through this port while a scene loads.
  if (DataManager* dm = framework::ExistingDataManager()) dm->Ports.busyIndicator = BusyIndicatorPort();
}

std::shared_ptr<data::IBusyIndicator> Indicator::BusyIndicatorPort() {
  return std::shared_ptr<data::IBusyIndicator>(shared_from_this(), static_cast<data::IBusyIndicator*>(this));
}

void Indicator::SetIndicator(bool flag) {
  m_bIndicatorFlag = flag;
  if (!MyGameObject || MyGameObject->destroyRequested())
    MyGameObject = engine::MakeHandle(framework::FindSceneObject(kIndicatorObjectName));
  if (engine::GameObject* g = MyGameObject.get()) g->SetActive(flag);
}
