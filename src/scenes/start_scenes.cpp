#include "scenes/start_scenes.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/templates/instantiate.h"
#include "engine/ui/ui_root.h"
#include "framework/popup/popup_scene_objects.h"
#include "scenes/title_manager.h"

namespace scenes {

namespace {

// The interface root with the scene's template under it, named as the scene; null (logged)
// when the template cannot be loaded.
engine::GameObject* BuildScene(const char* name, bool popups) {
  engine::GameObject* root = engine::GameObject::Create("UIRoot");
  root->AddComponent<engine::ui::UIRoot>();
  if (popups) OrvPopup::CreatePopupSceneObjects(root);
  engine::GameObject* scene = engine::templates::Instantiate(std::string("Prefab/Scene/") + name, root);
  if (!scene) {
    engine::log::Error(std::string("the scene ") + name + " has no template");
    return nullptr;
  }
  scene->SetName(name);
  return scene;
}

}  // namespace

void RegisterLogoScene() {
  engine::SceneManager::RegisterScene(kLogoSceneName, [] { BuildScene(kLogoSceneName, false); });
}

void RegisterTitleScene(std::function<std::shared_ptr<data::ITitleServices>()> services) {
  engine::SceneManager::RegisterScene(kTitleSceneName, [services = std::move(services)] {
    engine::GameObject* scene = BuildScene(kTitleSceneName, true);
    if (!scene) return;
    if (auto* title = scene->GetComponent<TitleManager>(); title && services) title->Services = services();
  });
}

}  // namespace scenes
