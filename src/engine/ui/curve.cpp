#include "engine/ui/curve.h"

#include <algorithm>

namespace engine::ui {

namespace {
float Slope(const Keyframe& a, const Keyframe& b) {
  const float dt = b.time - a.time;
  return dt > 0 ? (b.value - a.value) / dt : 0;
}

// Tangents that follow the neighbours: one-sided at the ends, the mean inside.
void AutoTangents(std::vector<Keyframe>& k, const std::vector<bool>& given) {
  for (size_t i = 0; i < k.size(); ++i) {
    if (given[i]) continue;
    float t = 0;
    if (k.size() > 1) {
      if (i == 0) t = Slope(k[0], k[1]);
      else if (i + 1 == k.size()) t = Slope(k[i - 1], k[i]);
      else t = (Slope(k[i - 1], k[i]) + Slope(k[i], k[i + 1])) / 2;
    }
    k[i].inTangent = k[i].outTangent = t;
  }
}
}  // namespace

AnimationCurve AnimationCurve::Linear() { return AnimationCurve({{0, 0, 1, 1}, {1, 1, 1, 1}}); }

AnimationCurve AnimationCurve::FromPoints(const std::vector<Vec2>& points) {
  std::vector<Keyframe> keys;
  for (const Vec2& p : points) keys.push_back({p.x, p.y, 0, 0});
  std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
  return WithAutoTangents(std::move(keys), std::vector<bool>(keys.size(), false));
}

AnimationCurve AnimationCurve::WithAutoTangents(std::vector<Keyframe> keys, const std::vector<bool>& hasTangents) {
  std::vector<bool> given = hasTangents;
  given.resize(keys.size(), false);
  AutoTangents(keys, given);
  return AnimationCurve(std::move(keys));
}

float AnimationCurve::Evaluate(float t) const {
  if (m_keys.empty()) return 0;
  if (t <= m_keys.front().time) return m_keys.front().value;
  if (t >= m_keys.back().time) return m_keys.back().value;
  const auto next =
      std::upper_bound(m_keys.begin(), m_keys.end(), t, [](float x, const Keyframe& k) { return x < k.time; });
  const Keyframe& b = *next;
  const Keyframe& a = *(next - 1);
  const float dt = b.time - a.time;
  if (dt <= 0) return b.value;
  const float s = (t - a.time) / dt, s2 = s * s, s3 = s2 * s;
  return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * dt * a.outTangent + (-2 * s3 + 3 * s2) * b.value +
         (s3 - s2) * dt * b.inTangent;
}

}  // namespace engine::ui

namespace engine::templates {

bool FieldCodec<ui::AnimationCurve>::Read(const Json& v, ui::AnimationCurve& out, Resolver&, std::string& err) {
  if (!v.is_array() || v.empty()) return (err = "expected a list of keys [time, value(, in, out)]"), false;
  std::vector<ui::Keyframe> keys;
  std::vector<bool> given;
  for (size_t i = 0; i < v.size(); ++i) {
    float f[4] = {0, 0, 0, 0};
    size_t n = 0;
    if (!ReadFloats(v[i], f, 2, 4, &n, err) || n == 3) {
      err = "key " + std::to_string(i) + ": expected [time, value] or [time, value, in, out]";
      return false;
    }
    if (i > 0 && f[0] < keys.back().time) return (err = "keys must be in time order"), false;
    keys.push_back({f[0], f[1], f[2], f[3]});
    given.push_back(n == 4);
  }
  out = ui::AnimationCurve::WithAutoTangents(std::move(keys), given);
  return true;
}

}  // namespace engine::templates
