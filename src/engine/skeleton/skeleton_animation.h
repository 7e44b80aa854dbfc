#pragma once
// SkeletonAnimation: the component that shows a skeleton and plays its animations.
//
// The skeleton data comes from a resource path ("Skeleton/Hero01", "Skeleton/Fairy/
// AttackerPet3"); the skeleton is built when the component wakes, or when Initialize is
// called. Animations advance every frame by the engine's scaled frame time times
// `timeScale`, so nothing moves, fires or completes while either is 0. Without data (a
// missing or broken resource) the component shows nothing and its calls do nothing.
//
// Drawn as one command per slot that shows an attachment: a sprite of the attachment's
// atlas and region (region attachments; the window backend draws a placeholder for a
// missing picture) or a shape, in the world layer (render queue 2000), ordered by the
// object's depth (z) and then by slot order.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton.h"

namespace engine {

class SkeletonAnimation : public Renderable {
  QB_COMPONENT(SkeletonAnimation)

 public:
  static constexpr int kRenderQueue = 2000;

  SkeletonAnimation() = default;
  explicit SkeletonAnimation(std::string skeletonDataPath) : m_dataPath(std::move(skeletonDataPath)) {}
  // A copy has the settings of the original and builds its own skeleton when it wakes;
  // the original's listeners and playing state are not copied.
  SkeletonAnimation(const SkeletonAnimation& o);

  // Settings read when the skeleton is built.
  std::string initialSkinName;  // "" keeps the default skin
  bool loop = false;            // loop flag of the initial animation and of SetAnimationName
  float timeScale = 1;          // animation speed of this skeleton; 0 or below stops it

  // Skeleton data by resource path; takes effect at the next Initialize(true).
  void SetSkeletonData(std::string path) { m_dataPath = std::move(path); }
  const std::string& skeletonDataPath() const { return m_dataPath; }
  // Builds the skeleton from the data (when overwrite is set or nothing is built yet):
  // setup pose, initial skin, no animation but the initial one. Listeners stay subscribed.
  // False when the data cannot be loaded; the component is then empty.
  bool Initialize(bool overwrite);
  bool valid() const { return m_skeleton != nullptr; }
  // The data, loaded (through the cache) if the skeleton is not built yet; null when missing.
  std::shared_ptr<const SkeletonData> GetSkeletonData();
  Skeleton* skeleton();
  AnimationState& state() { return m_state; }

  // Track animations (see AnimationState): the same animation asked again while it plays
  // with the same loop flag changes nothing; RestartAnimation always starts it afresh.
  TrackEntry* SetAnimation(int track, std::string_view name, bool loop);
  TrackEntry* RestartAnimation(int track, std::string_view name, bool loop);
  // Name of the animation on track 0 ("" when none).
  std::string AnimationName() const;
  // Plays an animation on track 0 with `loop`; asking again for the name last asked this
  // way changes nothing while track 0 holds an animation with that loop flag. "" clears
  // track 0. The name is also the initial animation of the next build.
  void SetAnimationName(std::string_view name);
  const std::string& initialAnimation() const { return m_animationName; }

  // Skin and slots; they do nothing without a skeleton.
  bool SetSkin(std::string_view skinName);
  void SetSlotsToSetupPose();
  // This skeleton's own setup attachment of a slot (see Skeleton::SetSetupAttachment); a
  // rebuild (Initialize(true)) starts again from the data's.
  bool SetSetupAttachment(std::string_view slotName, std::string_view attachmentName);
  Slot* FindSlot(std::string_view slotName);
  bool SetAttachment(std::string_view slotName, std::string_view attachmentName);
  bool SetAttachment(std::string_view slotName, std::shared_ptr<const Attachment> attachment);
  // Tint of the whole skeleton (white without a skeleton).
  Color color() const;
  void SetColor(Color c);

  void Awake() override { Initialize(false); }
  void Update() override;
  void CollectDraw(DrawList& list) override;

 private:
  void WarnUnknownAnimation(std::string_view name);
  Skeleton* Built();

  std::string m_dataPath;
  std::string m_animationName;  // initial animation, and the name last asked by SetAnimationName
  std::shared_ptr<const SkeletonData> m_data;
  std::shared_ptr<Skeleton> m_skeleton;  // shared so that slot handles can go stale safely
  AnimationState m_state;
  bool m_initialized = false;  // Initialize ran (with or without success)
  std::vector<std::string> m_warnedNames;
};

}  // namespace engine
