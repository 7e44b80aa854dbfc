#pragma once
// A component nothing in the game uses: six references a template can fill; no behaviour.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/physics/collider2d.h"

class TextCode : public engine::Component {
  QB_COMPONENT(TextCode)
 public:
  engine::Handle<engine::GameObject> Me;
  engine::Handle<engine::BoxCollider2D> MeBox;
  engine::Handle<engine::GameObject> MeTransform;
  engine::Handle<engine::GameObject> Other;
  engine::Handle<engine::BoxCollider2D> OtherBox;
  engine::Handle<engine::GameObject> OtherTransform;
};
