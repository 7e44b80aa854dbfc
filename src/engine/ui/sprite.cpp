#include "engine/ui/sprite.h"

#include <algorithm>
#include <cmath>

#include "engine/core/saturate.h"
#include "engine/ui/sprite_sizes.h"

namespace engine::ui {

void Sprite::SetFillAmount(float f) { m_fillAmount = std::isnan(f) ? 0 : std::clamp(f, 0.0f, 1.0f); }

Vec2 Sprite::nativeSize() const { return SpriteSizes::NativeSize(m_atlas, m_spriteName); }

void Sprite::MakePixelPerfect() {
  const Vec2 s = nativeSize();
  SetDimensions(SaturateCast<int>(std::round(s.x)), SaturateCast<int>(std::round(s.y)));
}

void Sprite::Emit(DrawList& list, const DrawCommand& base) {
  // A sprite that names no picture yet (a background tile before its world is chosen)
  // shows nothing; only a named picture that is missing draws a placeholder.
  if (m_spriteName.empty()) return;
  if (m_fillDirection != FillDirection::None && m_fillAmount <= 0) return;
  DrawCommand c = base;
  c.kind = DrawCommand::Kind::Sprite;
  c.atlas = m_atlas;
  c.sprite = m_spriteName;
  c.fill = m_fillDirection;
  c.fillAmount = m_fillAmount;
  c.fillInvert = m_invert;
  list.Add(std::move(c));
}

}  // namespace engine::ui
