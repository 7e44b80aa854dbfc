#pragma once
// TitleManager: the controller of "Title". It lays out the title art for the player's
// language, asks the Android side for the country and the push token, and once the
// Android side reports its start-up step (or after 5 s) sets up popups and sound, signs in
// and sends the sign-in request. When that is answered the touch-to-start picture shows
// and pulses; a touch loads "Main". A backup button offers the backup save; the back key
// offers to quit.
#include <memory>
#include <string>

#include "data/ports/title_services.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

namespace scenes {

class TitleManager : public engine::Component {
  QB_COMPONENT(TitleManager)
 public:
  static constexpr const char* kNextScene = "Main";
  static constexpr float kNativeWaitSeconds = 5.f;

  bool NextSceneFlag = false;
  engine::Handle<engine::GameObject> ButtonSprite;
  engine::Handle<engine::GameObject> ButtonCollider;
  engine::Handle<engine::ui::Sprite> TitleSprite;
  engine::Handle<engine::ui::Sprite> TouchSprite;
  engine::Handle<engine::ui::Label> WarningMessageLabel;  // may be absent
  engine::Handle<engine::ui::Label> BackupStartButtonLabel;
  float delayTime = 0;
  bool pathComplete = false;

  // Set by the scene's builder before the first frame.
  std::shared_ptr<data::ITitleServices> Services;

  void Start() override;
  void Update() override;

  void TouchNextScene();
  void BackupFileStart();
  // The start sequence after the wait for the Android side timed out.
  void PathErrorNextProcess();
  // The Android side's message: a non-empty country is stored; the wait goes on.
  void GetCountryCode(const std::string& CC);

  engine::Routine TouchSpriteAnimationStart();
  engine::Routine LoadGameScene();

  void RemapReferences(const engine::CloneMap& map) override;

 private:
  void LayOutTitleArt();
  // Runs once, by the Android side's report or by the time-out, whichever comes first.
  void StartSequence();
  // True when the back key was handled and the rest of the frame's step is skipped.
  bool CheckBackKey();
};

// Width and height times the factors, each product truncated as widget sizes are.
struct PictureSize {
  int w = 0, h = 0;
};
PictureSize ScaledPictureSize(PictureSize pixels, double languageFactor, double fixedRatio);

}  // namespace scenes
