#pragma once
// Animation tracks of one skeleton: which animation each track plays, its time, and the
// event and completion callbacks. Time comes in from outside (the component passes the
// scaled frame time times its own time scale), so the rules here hold for any clock:
// - every event fires exactly once per pass of the animation, when the track time
//   reaches its time, also when one update jumps over several events or several loops;
// - a looping animation completes at the end of every pass, a non-looping one once at its
//   end, after the events of that pass; it then holds its last pose;
// - a callback may set another animation; the new one starts from 0 on the next update.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/skeleton/skeleton.h"

namespace engine {

// An event of an animation as its listeners receive it.
struct SkeletonEvent {
  std::string name;
  int intValue = 0;
  float floatValue = 0;
  std::string stringValue;
  float time = 0;  // place in the animation
};

// What a track plays. Listeners receive it; a pointer to it stays valid until its track
// plays something else, is cleared, or the skeleton is rebuilt.
class TrackEntry {
 public:
  const std::string& animationName() const { return m_animation->name; }
  const Animation& animation() const { return *m_animation; }
  int trackIndex() const { return m_track; }
  bool loop() const { return m_loop; }
  // Animation seconds since the entry started, and the place within the current pass.
  double trackTime() const { return m_trackTime; }
  float animationTime() const { return static_cast<float>(m_animationTime); }
  // A non-looping animation that reached its end.
  bool isComplete() const { return m_complete; }

 private:
  friend class AnimationState;
  std::shared_ptr<const SkeletonData> m_data;  // keeps the animation alive
  const Animation* m_animation = nullptr;
  int m_track = 0;
  bool m_loop = false;
  bool m_complete = false;
  double m_trackTime = 0;
  double m_animationTime = 0;
  std::vector<int> m_appliedKey;  // per slot timeline: the attachment key last shown
};

class AnimationState {
 public:
  static constexpr int kMaxTracks = 8;

  AnimationState() = default;
  // A copy starts unbound, with no tracks and no listeners (they belong to the original).
  AnimationState(const AnimationState&) {}
  AnimationState& operator=(const AnimationState&) = delete;

  // Listeners: completion of a pass, and events.
  EventOf<const TrackEntry&> Complete;
  EventOf<const TrackEntry&, const SkeletonEvent&> Event;

  // Binds to a (new) skeleton; every track is cleared, listeners stay.
  void Bind(Skeleton* skeleton);
  Skeleton* skeleton() const { return m_skeleton; }

  // Plays the named animation on a track from its start. Asking again for the animation the
  // track is playing, with the same loop flag, while it still plays, changes nothing.
  // Null (and nothing changes) for an unknown name or track.
  TrackEntry* SetAnimation(int track, std::string_view name, bool loop);
  // The same, but always from the start.
  TrackEntry* RestartAnimation(int track, std::string_view name, bool loop);
  TrackEntry* GetCurrent(int track) const;
  void ClearTrack(int track);
  void ClearTracks();

  // Advances every track by delta seconds of animation time (nothing at 0 or below),
  // firing events and completions, then poses the slots the animations key.
  void Update(float delta);

 private:
  TrackEntry* Start(int track, const Animation& anim, bool loop);
  void Advance(const std::shared_ptr<TrackEntry>& entry, float delta);
  bool FireEvents(const std::shared_ptr<TrackEntry>& entry, double from, double to, bool includeEnd);
  bool StillCurrent(const std::shared_ptr<TrackEntry>& entry) const;
  void ResetKeyedColors(const TrackEntry& entry);
  void Apply(TrackEntry& entry);
  // The bones' pose from every track (later tracks add to earlier ones), then the bones'
  // transforms; a bone no track keys is in its setup pose.
  void PoseBones();

  Skeleton* m_skeleton = nullptr;  // owned by the component that owns this state
  std::vector<std::shared_ptr<TrackEntry>> m_tracks;
};

}  // namespace engine
