#pragma once
// Panel: groups the widgets below it for drawing. Its depth orders it among panels of the
// same render queue; a starting render queue puts it (and panels below it that have none)
// in a band of its own (popups at 3501, 3551, ...); alpha fades everything below it; soft
// clipping limits what is drawn and touched to the clip region.
#include <optional>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/draw_list.h"
#include "engine/templates/field_codec.h"

namespace engine::ui {

inline constexpr int kDefaultRenderQueue = 3000;

enum class Clipping : uint8_t { None, SoftClip };

// Clip region in the panel's own space: centre and size.
struct ClipRegion {
  float x = 0, y = 0, w = 0, h = 0;
  constexpr bool operator==(const ClipRegion&) const = default;
};

class Panel : public Component {
  QB_COMPONENT(Panel)
 public:
  int depth() const { return m_depth; }
  void SetDepth(int d) { m_depth = d; }
  // The starting render queue, when this panel has one.
  std::optional<int> startingRenderQueue() const { return m_renderQueue; }
  void SetStartingRenderQueue(int q) { m_renderQueue = q; }
  void ClearStartingRenderQueue() { m_renderQueue.reset(); }
  // The queue this panel's widgets draw in: its own or the nearest panel above's.
  int renderQueue() const;
  int sortingOrder() const { return m_sortingOrder; }
  void SetSortingOrder(int s) { m_sortingOrder = s; }

  float alpha() const { return m_alpha; }
  void SetAlpha(float a) { m_alpha = a; }

  Clipping clipping() const { return m_clipping; }
  void SetClipping(Clipping c) { m_clipping = c; }
  ClipRegion clipRegion() const { return m_clipRegion; }
  void SetClipRegion(ClipRegion r) { m_clipRegion = r; }
  Vec2 clipOffset() const { return m_clipOffset; }
  void SetClipOffset(Vec2 o) { m_clipOffset = o; }
  Vec2 clipSoftness() const { return m_clipSoftness; }
  void SetClipSoftness(Vec2 s) { m_clipSoftness = s; }
  // The clip region (offset applied) in the panel's own space, as a bottom-left rectangle.
  ViewRect LocalClipRect() const;
  // The clip region in the UI root's space; false when the panel does not clip or is not
  // under a UI root.
  bool RootClipRect(ViewRect* out) const;

 private:
  int m_depth = 0;
  std::optional<int> m_renderQueue;
  int m_sortingOrder = 0;
  float m_alpha = 1;
  Clipping m_clipping = Clipping::None;
  ClipRegion m_clipRegion{0, 0, 300, 200};
  Vec2 m_clipOffset;
  Vec2 m_clipSoftness{4, 4};
};

// What drawing and touching need to know about an object's place in the interface,
// found in one walk up the tree.
struct UiContext {
  GameObject* rootObject = nullptr;  // the UI root above
  Panel* panel = nullptr;            // the nearest panel (own object included)
  int renderQueue = kDefaultRenderQueue;
  int panelDepth = 0;
  float alpha = 1;  // the object's own widget and panel alphas times those above
  bool clipped = false;
  ViewRect clip;  // root space, the intersection of every clipping panel above
};
// False when obj is not under a UI root.
bool ResolveContext(const GameObject* obj, UiContext* out);

}  // namespace engine::ui

namespace engine::templates {
template <>
struct EnumNames<ui::Clipping> {
  static constexpr bool kHasNames = true;
  static const std::vector<std::pair<const char*, ui::Clipping>>& Table() {
    static const std::vector<std::pair<const char*, ui::Clipping>> t = {{"None", ui::Clipping::None},
                                                                        {"SoftClip", ui::Clipping::SoftClip}};
    return t;
  }
};
template <>
struct FieldCodec<ui::ClipRegion> {
  static bool Read(const Json& v, ui::ClipRegion& out, Resolver&, std::string& err) {
    float f[4];
    if (!ReadFloats(v, f, 4, 4, nullptr, err)) return false;
    out = {f[0], f[1], f[2], f[3]};
    return true;
  }
};
}  // namespace engine::templates
