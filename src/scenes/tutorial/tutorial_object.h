#pragma once
// TutorialObject: one tutorial bubble, a text with one lit arrow of eight around it, hung on
// the piece of the interface it explains. A bubble marked with Bomb counts 10 s of frame
// time while it is shown and then goes.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/label.h"

namespace scenes {
inline constexpr int kTutorialArrowCount = 8;
inline constexpr float kTutorialBubbleLife = 10.f;  // seconds after Bomb
}  // namespace scenes

class TutorialObject : public engine::Component {
  QB_COMPONENT(TutorialObject)
 public:
  void Awake() override;
  void Update() override;
  void RemapReferences(const engine::CloneMap& map) override;

  void LabelSetting(const std::string& text);
  // Arrow i shown exactly when arrowActive[i] is set.
  void ArrowActiveSetting();
  // Marks a shown bubble for removal after its 10 s.
  void Bomb();
  // Destroys the bubble at once.
  void Delete();

  // The arrows around the bubble, in the template's order (see the bubble template).
  std::vector<engine::Handle<engine::GameObject>> Arrow;
  std::array<bool, scenes::kTutorialArrowCount> arrowActive{};
  engine::Handle<engine::ui::Label> TutorialLabel;
  int32_t m_nIndex = 0;
  float DeleteTime = 0;
  bool bDeleteFlag = false;
};
