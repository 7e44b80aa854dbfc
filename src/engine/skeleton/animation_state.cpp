#include "engine/skeleton/animation_state.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Passes one update may complete; beyond it the rest of the time is dropped, so that a
// very short looping animation cannot stall a frame.
constexpr int kMaxPassesPerUpdate = 1000;
}  // namespace

void AnimationState::Bind(Skeleton* skeleton) {
  m_skeleton = skeleton;
  m_tracks.clear();
}

TrackEntry* AnimationState::GetCurrent(int track) const {
  if (track < 0 || static_cast<size_t>(track) >= m_tracks.size()) return nullptr;
  return m_tracks[static_cast<size_t>(track)].get();
}

TrackEntry* AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
  if (TrackEntry* current = GetCurrent(track))
    if (current->animationName() == name && current->loop() == loop && !current->isComplete()) return current;
  return RestartAnimation(track, name, loop);
}

TrackEntry* AnimationState::RestartAnimation(int track, std::string_view name, bool loop) {
  if (!m_skeleton || track < 0 || track >= kMaxTracks) return nullptr;
  const Animation* anim = m_skeleton->data().FindAnimation(name);
  if (!anim) return nullptr;
  return Start(track, *anim, loop);
}

TrackEntry* AnimationState::Start(int track, const Animation& anim, bool loop) {
  const auto index = static_cast<size_t>(track);
  if (m_tracks.size() <= index) m_tracks.resize(index + 1);
  if (m_tracks[index]) ResetKeyedColors(*m_tracks[index]);
  auto entry = std::make_shared<TrackEntry>();
  entry->m_data = m_skeleton->dataShared();
  entry->m_animation = &anim;
  entry->m_track = track;
  entry->m_loop = loop;
  entry->m_appliedKey.assign(anim.slots.size(), -1);
  m_tracks[index] = entry;
  Apply(*entry);
  PoseBones();
  return entry.get();
}

void AnimationState::ClearTrack(int track) {
  if (TrackEntry* current = GetCurrent(track)) {
    ResetKeyedColors(*current);
    m_tracks[static_cast<size_t>(track)].reset();
    PoseBones();
  }
}

void AnimationState::ClearTracks() {
  for (int i = 0; i < static_cast<int>(m_tracks.size()); ++i) ClearTrack(i);
}

void AnimationState::Update(float delta) {
  if (!(delta > 0) || !std::isfinite(delta)) return;
  for (size_t i = 0; i < m_tracks.size(); ++i)
    if (auto entry = m_tracks[i]) Advance(entry, delta);
  for (const auto& entry : m_tracks)
    if (entry) Apply(*entry);
  PoseBones();
}

bool AnimationState::StillCurrent(const std::shared_ptr<TrackEntry>& entry) const {
  const auto index = static_cast<size_t>(entry->m_track);
  return index < m_tracks.size() && m_tracks[index] == entry;
}

bool AnimationState::FireEvents(const std::shared_ptr<TrackEntry>& entry, double from, double to, bool includeEnd) {
  for (const EventKey& key : entry->m_animation->events) {
    const double t = key.time;
    if (t < from) continue;
    if (t > to || (t == to && !includeEnd)) break;
    Event.Invoke(*entry, SkeletonEvent{key.name, key.intValue, key.floatValue, key.stringValue, key.time});
    if (!StillCurrent(entry)) return false;
  }
  return true;
}

void AnimationState::Advance(const std::shared_ptr<TrackEntry>& entry, float delta) {
  entry->m_trackTime += delta;
  if (entry->m_complete) return;
  const double duration = entry->m_animation->duration;
  double remaining = delta;
  for (int pass = 0;; ++pass) {
    const double from = entry->m_animationTime;
    const double end = from + remaining;
    if (end < duration) {
      entry->m_animationTime = end;
      FireEvents(entry, from, end, false);
      return;
    }
    // The pass ends within this update: its last events, then its completion.
    remaining = duration > 0 ? end - duration : 0;
    entry->m_animationTime = duration;
    if (!FireEvents(entry, from, duration, true)) return;
    if (!entry->m_loop) {
      entry->m_complete = true;
      Complete.Invoke(*entry);
      return;
    }
    Complete.Invoke(*entry);
    if (!StillCurrent(entry)) return;
    entry->m_animationTime = 0;
    // A zero-length loop completes once per update.
    if (duration <= 0) return;
    if (pass + 1 >= kMaxPassesPerUpdate) {
      entry->m_animationTime = std::fmod(remaining, duration);
      return;
    }
  }
}

void AnimationState::ResetKeyedColors(const TrackEntry& entry) {
  if (!m_skeleton || entry.m_data != m_skeleton->dataShared()) return;
  for (const SlotTimeline& tl : entry.m_animation->slots)
    if (!tl.colors.empty()) m_skeleton->slots()[static_cast<size_t>(tl.slot)]->SetAnimatedColor(Color::White());
}

namespace {
// The value of linear keys at t: the first key's before it, the last key's after it; false
// without keys.
bool Sample(const std::vector<BoneKey>& keys, float t, float* x, float* y) {
  if (keys.empty()) return false;
  const auto next = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const BoneKey& k) { return v < k.time; });
  if (next == keys.begin() || next == keys.end()) {
    const BoneKey& k = next == keys.begin() ? keys.front() : keys.back();
    *x = k.x, *y = k.y;
    return true;
  }
  const BoneKey& a = *(next - 1);
  const float f = next->time > a.time ? (t - a.time) / (next->time - a.time) : 1.0f;
  *x = Lerp(a.x, next->x, f), *y = Lerp(a.y, next->y, f);
  return true;
}
}  // namespace

void AnimationState::PoseBones() {
  if (!m_skeleton) return;
  m_skeleton->ResetBonePoses();
  for (const auto& entry : m_tracks) {
    if (!entry || entry->m_data != m_skeleton->dataShared()) continue;
    const float t = static_cast<float>(entry->m_animationTime);
    for (const BoneTimeline& tl : entry->m_animation->bones) {
      BonePose& pose = m_skeleton->bonePose(tl.bone);
      float x = 0, y = 0;
      if (Sample(tl.translate, t, &x, &y)) pose.x += x, pose.y += y;
      if (Sample(tl.rotate, t, &x, &y)) pose.rotation += x;
      if (Sample(tl.scale, t, &x, &y)) pose.scaleX *= x, pose.scaleY *= y;
    }
  }
  m_skeleton->UpdateWorldTransform();
}

void AnimationState::Apply(TrackEntry& entry) {
  if (!m_skeleton || entry.m_data != m_skeleton->dataShared()) return;
  const float t = static_cast<float>(entry.m_animationTime);
  const auto& timelines = entry.m_animation->slots;
  for (size_t i = 0; i < timelines.size(); ++i) {
    const SlotTimeline& tl = timelines[i];
    Slot& slot = *m_skeleton->slots()[static_cast<size_t>(tl.slot)];
    // Attachment keys are stepped: the last key at or before t; shown only when it
    // changes, so a picture set by the game stays until the animation keys the slot again.
    const auto after = std::upper_bound(tl.attachments.begin(), tl.attachments.end(), t,
                                        [](float v, const AttachmentKey& k) { return v < k.time; });
    const int key = static_cast<int>(after - tl.attachments.begin()) - 1;
    if (key >= 0 && key != entry.m_appliedKey[i]) {
      entry.m_appliedKey[i] = key;
      const std::string& name = tl.attachments[static_cast<size_t>(key)].name;
      slot.SetAttachment(name.empty() ? nullptr : m_skeleton->GetAttachment(tl.slot, name));
    }
    // Colour keys blend linearly; before the first key the slot keeps its colour.
    const auto next =
        std::upper_bound(tl.colors.begin(), tl.colors.end(), t, [](float v, const ColorKey& k) { return v < k.time; });
    if (next == tl.colors.begin()) continue;
    const ColorKey& a = *(next - 1);
    if (next == tl.colors.end() || next->time <= a.time) {
      slot.SetAnimatedColor(a.color);
      continue;
    }
    const float f = (t - a.time) / (next->time - a.time);
    const Color& b = next->color;
    slot.SetAnimatedColor(
        {Lerp(a.color.r, b.r, f), Lerp(a.color.g, b.g, f), Lerp(a.color.b, b.b, f), Lerp(a.color.a, b.a, f)});
  }
}

}  // namespace engine
