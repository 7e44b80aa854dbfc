#pragma once
// Animation curve: keyframes (time, value, in- and out-tangent) joined by cubic Hermite
// segments, held flat before the first key and after the last.
#include <vector>

#include "engine/templates/field_codec.h"

namespace engine::ui {

struct Keyframe {
  float time = 0, value = 0, inTangent = 0, outTangent = 0;
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> keys) : m_keys(std::move(keys)) {}
  // (0, 0) to (1, 1) in a straight line.
  static AnimationCurve Linear();
  // Keys given as (time, value) only get tangents that follow their neighbours (two keys
  // make a straight line).
  static AnimationCurve FromPoints(const std::vector<Vec2>& points);
  // Keys in time order; those not marked in hasTangents get automatic tangents.
  static AnimationCurve WithAutoTangents(std::vector<Keyframe> keys, const std::vector<bool>& hasTangents);

  float Evaluate(float t) const;  // 0 for a curve without keys
  const std::vector<Keyframe>& keys() const { return m_keys; }

 private:
  std::vector<Keyframe> m_keys;
};

}  // namespace engine::ui

namespace engine::templates {
// [[t, v], [t, v, inTangent, outTangent], ...]; keys without tangents get automatic ones.
template <>
struct FieldCodec<ui::AnimationCurve> {
  static bool Read(const Json& v, ui::AnimationCurve& out, Resolver& r, std::string& err);
};
}  // namespace engine::templates
