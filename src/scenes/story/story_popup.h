#pragma once
// StoryPopup: plays one story scenario (the story table's rows of one scenario) as pictures
// in a clipped panel. Each step slides the clip window to its resting height and holds it;
// a step whose height is 0 makes the next change of picture wait for the Next button; the
// last step offers Okay, which closes the popup and resumes the game. Outside Korea a
// picture is a page object from "Prefab/Story/" (its StoryPage fills the labels); in Korean
// it is a finished picture under "Sprite/Story/" in one sprite widget.
//
// The playback counts the engine's fixed step once per frame, so it runs on while the
// game is paused.
#include <cstdint>
#include <string>
#include <vector>

#include "data/tables/table_records.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "framework/popup/popup_base.h"

namespace scenes {
inline constexpr const char* kStoryPageFolder = "Prefab/Story/";
inline constexpr const char* kStorySpriteFolder = "Sprite/Story/";
// The clip window: centre x 0, 720 x 1280; only its centre y moves.
inline constexpr float kStoryClipWidth = 720, kStoryClipHeight = 1280, kStoryClipTop = 1280;
inline constexpr float kStoryLeadIn = 1.0f;     // before the first picture
inline constexpr float kStoryStepTime = 2.0f;   // each step's time
inline constexpr float kStorySlideTime = 0.3f;  // the window's slide at the start of a step
}  // namespace scenes

class StoryPopup : public OrvPopup::PopupBase {
  QB_COMPONENT(StoryPopup)
 public:
  engine::Handle<engine::ui::Label> NextLabel;
  engine::Handle<engine::GameObject> NextButton;
  engine::Handle<engine::ui::Sprite> StorySprite;
  engine::Handle<engine::ui::Panel> StoryPanel;
  std::string strNowSpriteName;
  bool NextButtonFlag = false;
  bool CompleteFlag = false;
  std::vector<DefineStruct::StoryStepData> StoryData;
  engine::Handle<engine::GameObject> StoryObject;

  void InitializePopup() override;
  // Once, right after the popup is made: the panel over the popup's, the scenario's steps,
  // the window at its top, and the playback.
  void StorySetting(int32_t scenario);
  // The Next / Okay button.
  void NextStory();

  void RemapReferences(const engine::CloneMap& map) override;

 private:
  engine::Routine PlayStory();
  void ShowPicture(size_t step);
  void SetClipY(float y);
  float ClipY() const;
  void ShowNextButton(bool shown);
  // Closes the popup and resumes the game.
  void Finish();
};
