#include "framework/test_scripts/text_code.h"

#include "engine/templates/component_registry.h"

QB_REGISTER_COMPONENT(TextCode) {
  r.Field("Me", &TextCode::Me);
  r.Field("MeBox", &TextCode::MeBox);
  r.Field("MeTransform", &TextCode::MeTransform);
  r.Field("Other", &TextCode::Other);
  r.Field("OtherBox", &TextCode::OtherBox);
  r.Field("OtherTransform", &TextCode::OtherTransform);
}
