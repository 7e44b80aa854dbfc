#pragma once
// Drawing: every active Renderable component adds its commands to the frame's draw list;
// the render module sorts the list and hands it to the backend. Headless builds no list
// unless a reader asks for one (a test reading what would be on screen).
#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/render/draw_list.h"

namespace engine {

// View units per world unit (the world camera's half-height of 1 shows 640 units).
inline constexpr float kViewUnitsPerWorldUnit = 640.0f;

class Renderable : public Component {
 public:
  Renderable() { MarkDrawable(); }
  // Adds this frame's commands. Called in tree order for active, enabled components.
  virtual void CollectDraw(DrawList& list) = 0;
};

class RenderModule : public EngineModule {
 public:
  // Installs itself on the running engine; one per engine.
  static RenderModule* Install();
  static RenderModule* Current();
  ~RenderModule() override;

  void Draw() override;
  // Without a window nothing reads the list: it is built only once a reader asks for it.
  void SetListWanted(bool wanted) { m_listWanted = wanted; }
  const DrawList& lastFrame() const { return m_list; }
  // Text metrics of the backend, or the approximate headless metrics.
  TextMeasurer& measurer();

 private:
  RenderModule() = default;
  DrawList m_list;
  bool m_listWanted = false;
};

// Headless text metrics: fixed advances per character class, so layout is deterministic.
class ApproxTextMeasurer : public TextMeasurer {
 public:
  Vec2 MeasureLine(const std::string& utf8, const std::string& font, int fontSize) override;
};

}  // namespace engine
