#pragma once
// The game-state object when it already exists; never creates it (its creation
// synchronises the network clock), for services that only offer it their ports.
#include "data/data_manager.h"
#include "engine/core/object.h"

namespace framework {

inline DataManager* ExistingDataManager() {
  engine::GameObject* obj = engine::GameObject::Find("DataManager");
  return obj ? obj->GetComponent<DataManager>() : nullptr;
}

}  // namespace framework
