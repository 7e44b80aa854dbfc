#pragma once
// Sprite: a named picture of an atlas drawn over the widget's rectangle, tinted by the
// widget colour, optionally filled in part (progress bars, cool-down wipes).
#include <string>

#include "engine/ui/widget.h"

namespace engine::ui {

class Sprite : public Widget {
  QB_COMPONENT(Sprite)
 public:
  const std::string& atlas() const { return m_atlas; }
  void SetAtlas(std::string a) { m_atlas = std::move(a); }
  const std::string& spriteName() const { return m_spriteName; }
  void SetSpriteName(std::string s) { m_spriteName = std::move(s); }

  FillDirection fillDirection() const { return m_fillDirection; }
  void SetFillDirection(FillDirection d) { m_fillDirection = d; }
  float fillAmount() const { return m_fillAmount; }
  void SetFillAmount(float f);  // clamped to 0..1
  bool invert() const { return m_invert; }
  void SetInvert(bool i) { m_invert = i; }

  // The picture's own size (see SpriteSizes).
  Vec2 nativeSize() const;
  // Sizes the widget to the picture's own size.
  void MakePixelPerfect();

 protected:
  void Emit(DrawList& list, const DrawCommand& base) override;

 private:
  std::string m_atlas;
  std::string m_spriteName;
  FillDirection m_fillDirection = FillDirection::None;
  float m_fillAmount = 1;
  bool m_invert = false;
};

}  // namespace engine::ui

namespace engine::templates {
template <>
struct EnumNames<FillDirection> {
  static constexpr bool kHasNames = true;
  static const std::vector<std::pair<const char*, FillDirection>>& Table() {
    using F = FillDirection;
    static const std::vector<std::pair<const char*, F>> t = {{"None", F::None},           {"Horizontal", F::Horizontal},
                                                             {"Vertical", F::Vertical},   {"Radial90", F::Radial90},
                                                             {"Radial180", F::Radial180}, {"Radial360", F::Radial360}};
    return t;
  }
};
}  // namespace engine::templates
