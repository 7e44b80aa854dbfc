#include "scenes/story/story_popup.h"

#include <algorithm>

#include "data/data_manager.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/instantiate.h"
#include "engine/templates/remap.h"
#include "engine/templates/template_cache.h"
#include "framework/resources/resource_manager.h"
#include "framework/text/text_manager.h"

using namespace scenes;

namespace {

bool IsKorean() {
  const DataManager* dm = DataManager::instance();
  return dm && dm->m_eCountryCode == DefineEnum::OrvCountryCode::KR;
}

// The routine gains one fixed step each time it is resumed, once per frame.
float Step() { return engine::Time::fixedDeltaTime(); }

}  // namespace

void StoryPopup::InitializePopup() {
  BindPopupParts();
  SetAppearAnimationType(DefineEnum::PopupAnimationType::Scale2);
  OrvTextLanguage::TextManager* texts = OrvTextLanguage::TextManager::instance();
  if (engine::ui::Label* next = NextLabel.get(); next && texts) next->SetText(texts->GetText("Common_Next"));
  if (texts) texts->SetFont(NextLabel.get());
}

void StoryPopup::StorySetting(int32_t scenario) {
  if (engine::ui::Panel* panel = StoryPanel.get()) {
    const engine::ui::Panel* own = m_Panel.get();
    panel->SetDepth((own ? own->depth() : 0) + 1);
    const int queue = own ? own->startingRenderQueue().value_or(own->renderQueue()) : engine::ui::kDefaultRenderQueue;
    panel->SetStartingRenderQueue(queue + 20);
    // The button's own panel draws over the pages.
    if (engine::GameObject* button = NextButton.get())
      if (auto* buttons = button->GetComponentInParent<engine::ui::Panel>();
          buttons && buttons != own && buttons != panel)
        buttons->SetStartingRenderQueue(queue + 21);
  }
  const DataManager* dm = DataManager::instance();
  StoryData = dm ? dm->GetStorySetpData(scenario) : std::vector<DefineStruct::StoryStepData>{};
  SetClipY(kStoryClipTop);
  // A scenario without rows has no picture to show: the popup goes at once.
  if (StoryData.empty()) {
    engine::log::Warning("story scenario " + std::to_string(scenario) + " has no steps");
    CompleteFlag = true;
    Finish();
    return;
  }
  StartCoroutine(PlayStory(), "PlayStory");
}

engine::Routine StoryPopup::PlayStory() {
  float changeTime = 0;
  size_t nowCount = 0;
  float StartY = ClipY();
  // The lead-in.
  while (true) {
    changeTime += Step();
    if (changeTime > kStoryLeadIn) break;
    co_await engine::NextFrame();
  }
  changeTime = 0;
  SetClipY(kStoryClipTop);
  ShowPicture(0);
  StartY = kStoryClipTop;
  while (true) {
    changeTime += Step();
    if (changeTime <= kStoryStepTime) {
      const float target = static_cast<float>(StoryData[nowCount].nPositionY);
      SetClipY(StartY - std::min(changeTime / kStorySlideTime, 1.f) * (StartY - target));
      co_await engine::NextFrame();
      continue;
    }
    ++nowCount;
    if (nowCount >= StoryData.size()) {
      ShowNextButton(true);
      OrvTextLanguage::TextManager* texts = OrvTextLanguage::TextManager::instance();
      if (engine::ui::Label* next = NextLabel.get(); next && texts) next->SetText(texts->GetText("Common_Okay"));
      CompleteFlag = true;
      co_return;
    }
    const DefineStruct::StoryStepData& step = StoryData[nowCount];
    if (step.nPositionY == 0) NextButtonFlag = true;
    if (step.strImageName == strNowSpriteName) {
      // The same picture: the next slide starts where the window is.
      ShowNextButton(false);
      StartY = ClipY();
      changeTime = 0;
      co_await engine::NextFrame();
      continue;
    }
    ShowNextButton(true);
    while (NextButtonFlag) co_await engine::NextFrame();
    ShowPicture(nowCount);
    StartY = kStoryClipTop;
    SetClipY(kStoryClipTop);
    changeTime = 0;
    co_await engine::NextFrame();
  }
}

void StoryPopup::ShowPicture(size_t step) {
  if (step >= StoryData.size()) return;
  const std::string& name = StoryData[step].strImageName;
  strNowSpriteName = name;
  if (IsKorean()) {
    engine::ui::Sprite* sprite = StorySprite.get();
    if (!sprite) return;
    const auto picture = ResourceManager::LoadSprite(kStorySpriteFolder + name);
    if (!picture) {
      engine::log::Warning("story picture \"" + std::string(kStorySpriteFolder) + name + "\" is missing; skipped");
      return;
    }
    sprite->gameObject()->SetActive(true);
    sprite->SetAtlas(picture->atlas);
    sprite->SetSpriteName(picture->sprite);
    return;
  }
  if (engine::GameObject* old = StoryObject.get()) engine::GameObject::Destroy(old);
  StoryObject = {};
  engine::ui::Panel* panel = StoryPanel.get();
  if (!panel) return;
  const engine::Vec3 rotation = gameObject()->eulerAngles();
  engine::GameObject* page = nullptr;
  if (const auto t = engine::templates::TemplateCache::Load(kStoryPageFolder + name))
    page = engine::templates::Instantiate(*t, {0, 0, 0}, rotation);
  if (!page) {
    engine::log::Warning("story page \"" + std::string(kStoryPageFolder) + name + "\" is missing; skipped");
    return;
  }
  page->SetParent(panel->gameObject(), true);
  page->SetLocalScale({1, 1, 1});
  // The page lies in the panel's space, whose window moves over it.
  page->SetLocalPosition({0, 0, 0});
  StoryObject = engine::MakeHandle(page);
}

// The window stays on the screen while the picture moves under it: the panel goes the
// other way by as much as its clip centre.
void StoryPopup::SetClipY(float y) {
  engine::ui::Panel* panel = StoryPanel.get();
  if (!panel) return;
  panel->SetClipRegion({0, y, kStoryClipWidth, kStoryClipHeight});
  panel->gameObject()->SetLocalPosition({0, -y, 0});
}

float StoryPopup::ClipY() const {
  const engine::ui::Panel* panel = StoryPanel.get();
  return panel ? panel->clipRegion().y : kStoryClipTop;
}

void StoryPopup::ShowNextButton(bool shown) {
  if (engine::GameObject* button = NextButton.get()) button->SetActive(shown);
}

void StoryPopup::NextStory() {
  NextButtonFlag = false;
  if (!CompleteFlag) return;
  Finish();
}

void StoryPopup::Finish() {
  engine::log::Debug("story: ends after " + std::to_string(StoryData.size()) + " steps");
  if (engine::GameObject* page = StoryObject.get()) engine::GameObject::Destroy(page);
  StoryObject = {};
  ClosePopup();
  if (DataManager* dm = DataManager::instance()) dm->GamePause(false);
}

void StoryPopup::RemapReferences(const engine::CloneMap& map) {
  PopupBase::RemapReferences(map);
  engine::templates::Remap(NextLabel, map);
  engine::templates::Remap(NextButton, map);
  engine::templates::Remap(StorySprite, map);
  engine::templates::Remap(StoryPanel, map);
  engine::templates::Remap(StoryObject, map);
}

QB_REGISTER_COMPONENT(StoryPopup) {
  r.Inherit<OrvPopup::PopupBase>();
  r.Field("NextLabel", &StoryPopup::NextLabel);
  r.Field("NextButton", &StoryPopup::NextButton);
  r.Field("StorySprite", &StoryPopup::StorySprite);
  r.Field("StoryPanel", &StoryPopup::StoryPanel);
  r.Method("NextStory", &StoryPopup::NextStory);
}
