#include "popups/popup_demo_scene.h"

#include <string>

#include "data/data_manager.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_root.h"
#include "framework/popup/fixed_step_wait.h"
#include "framework/popup/popup_manager.h"
#include "framework/popup/popup_scene_objects.h"
#include "framework/text/text_manager.h"

namespace popups {

namespace {

using DefineEnum::PopupAddType;
using OrvPopup::PopupManager;
using OrvTextLanguage::TextManager;

class PopupDemo : public engine::Component {
  QB_COMPONENT(PopupDemo)
 public:
  void Start() override { StartCoroutine(Script(), "Script"); }

  void Update() override {
    if (!engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
    if (PopupManager* pm = PopupManager::instance(); pm && !pm->AndroidBackKeyPopupCheck())
      engine::log::Info("popup demo: back key with no popup open");
  }

 private:
  static engine::Routine Script() {
    PopupManager* pm = PopupManager::instance();
    TextManager* texts = TextManager::instance();
    co_await framework::FixedStepWait(0.2f);
    if (!pm->CreateTextPopup("Popups open in bands, each over the last.\nThis one came with Overlap.",
                             PopupAddType::Overlap))
      engine::log::Warning("popup demo: the first popup was refused");
    co_await framework::FixedStepWait(1.0f);
    if (!pm->CreateTextPopup(texts->GetText("LoginPleaseText") + "\n(pushed over the first)", PopupAddType::Push))
      engine::log::Warning("popup demo: the pushed popup was refused");
    co_await framework::FixedStepWait(0.8f);
    for (const char* key : {"MagicStoneLack", "ADFail", "Common_NetworkError"}) {
      pm->CreateToast(texts->GetText(key));
      co_await framework::FixedStepWait(0.4f);
    }
    engine::log::Info("popup demo: " + std::to_string(pm->PopupOpenCount()) + " popups open");
    co_await framework::FixedStepWait(1.2f);
    pm->CloseAllPopup();
    engine::log::Info("popup demo: all popups closing");
  }
};

void AddLabel(engine::GameObject* parent, const char* name, engine::Vec3 pos, const std::string& text, int size) {
  engine::GameObject* g = engine::GameObject::Create(name, parent);
  g->SetLocalPosition(pos);
  auto* label = g->AddComponent<engine::ui::Label>();
  label->SetFont("Font/NanumGothic");
  label->SetFontSize(size);
  label->SetOverflow(engine::ui::Overflow::ResizeHeight);
  label->SetWidth(640);
  label->SetText(text);
  label->SetDepth(1);
}

}  // namespace

void BuildPopupDemoScene() {
  // The demo needs no network time.
  DataManager::SetNetworkClockSync([] {});
  DataManager* dm = DataManager::instance();
  TextManager* texts = TextManager::instance();
  texts->ReadTextData();  // the device language, without storing a choice
  if (dm) dm->m_eCountryCode = TextManager::DeviceLanguage();

  engine::GameObject* root = engine::GameObject::Create("UIRoot");
  root->AddComponent<engine::ui::UIRoot>();
  engine::GameObject* screen = engine::GameObject::Create("Screen", root);
  screen->AddComponent<engine::ui::Panel>()->SetDepth(0);
  engine::GameObject* back = engine::GameObject::Create("Background", screen);
  auto* sprite = back->AddComponent<engine::ui::Sprite>();
  sprite->SetAtlas("Demo");
  sprite->SetSpriteName("battle_field");
  sprite->SetDimensions(720, 1280);
  sprite->SetColor(engine::Color::FromHex(0x5A7090));
  AddLabel(screen, "Title", {0, 520, 0}, "Popup demo", 48);
  AddLabel(screen, "Hint", {0, -520, 0}, "Esc: the back key closes the top popup", 26);

  OrvPopup::CreatePopupSceneObjects(root);
  PopupManager::instance()->PopupSetting();
  engine::GameObject::Create("PopupDemo")->AddComponent<PopupDemo>();
}

}  // namespace popups
