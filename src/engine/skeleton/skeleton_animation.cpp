#include "engine/skeleton/skeleton_animation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/saturate.h"
#include "engine/core/time.h"

namespace engine {

SkeletonAnimation::SkeletonAnimation(const SkeletonAnimation& o)
    : Renderable(o),
      initialSkinName(o.initialSkinName),
      loop(o.loop),
      timeScale(o.timeScale),
      m_dataPath(o.m_dataPath),
      m_animationName(o.m_animationName) {}

bool SkeletonAnimation::Initialize(bool overwrite) {
  if (m_initialized && !overwrite) return valid();
  m_initialized = true;
  m_data = m_dataPath.empty() ? nullptr : SkeletonData::Load(m_dataPath);
  m_skeleton = m_data ? std::make_shared<Skeleton>(m_data) : nullptr;
  m_state.Bind(m_skeleton.get());
  if (!m_skeleton) return false;
  if (!initialSkinName.empty()) {
    if (!m_skeleton->SetSkin(initialSkinName)) WarnUnknownAnimation("skin " + initialSkinName);
    m_skeleton->SetSlotsToSetupPose();
  }
  if (!m_animationName.empty() && !m_state.RestartAnimation(0, m_animationName, loop))
    WarnUnknownAnimation(m_animationName);
  return true;
}

std::shared_ptr<const SkeletonData> SkeletonAnimation::GetSkeletonData() {
  if (!m_data && !m_initialized && !m_dataPath.empty()) m_data = SkeletonData::Load(m_dataPath);
  return m_data;
}

Skeleton* SkeletonAnimation::Built() {
  if (!m_initialized) Initialize(false);
  return m_skeleton.get();
}

Skeleton* SkeletonAnimation::skeleton() { return Built(); }

void SkeletonAnimation::WarnUnknownAnimation(std::string_view name) {
  if (std::find(m_warnedNames.begin(), m_warnedNames.end(), name) != m_warnedNames.end()) return;
  m_warnedNames.emplace_back(name);
  log::Warning("skeleton \"" + m_dataPath + "\" has no " + std::string(name));
}

TrackEntry* SkeletonAnimation::SetAnimation(int track, std::string_view name, bool loopFlag) {
  if (!Built()) return nullptr;
  TrackEntry* e = m_state.SetAnimation(track, name, loopFlag);
  if (!e) WarnUnknownAnimation(name);
  return e;
}

TrackEntry* SkeletonAnimation::RestartAnimation(int track, std::string_view name, bool loopFlag) {
  if (!Built()) return nullptr;
  TrackEntry* e = m_state.RestartAnimation(track, name, loopFlag);
  if (!e) WarnUnknownAnimation(name);
  return e;
}

std::string SkeletonAnimation::AnimationName() const {
  const TrackEntry* e = m_state.GetCurrent(0);
  return e ? e->animationName() : std::string();
}

void SkeletonAnimation::SetAnimationName(std::string_view name) {
  if (name == m_animationName) {
    const TrackEntry* e = m_state.GetCurrent(0);
    if (e && e->loop() == loop) return;
  }
  m_animationName = std::string(name);
  if (!m_skeleton) return;  // played when the skeleton is built
  if (name.empty()) m_state.ClearTrack(0);
  else RestartAnimation(0, name, loop);
}

bool SkeletonAnimation::SetSkin(std::string_view skinName) {
  Skeleton* s = Built();
  return s && s->SetSkin(skinName);
}

void SkeletonAnimation::SetSlotsToSetupPose() {
  if (Skeleton* s = Built()) s->SetSlotsToSetupPose();
}

Slot* SkeletonAnimation::FindSlot(std::string_view slotName) {
  Skeleton* s = Built();
  return s ? s->FindSlot(slotName) : nullptr;
}

bool SkeletonAnimation::SetSetupAttachment(std::string_view slotName, std::string_view attachmentName) {
  Skeleton* s = Built();
  return s && s->SetSetupAttachment(slotName, attachmentName);
}

bool SkeletonAnimation::SetAttachment(std::string_view slotName, std::string_view attachmentName) {
  Skeleton* s = Built();
  return s && s->SetAttachment(slotName, attachmentName);
}

bool SkeletonAnimation::SetAttachment(std::string_view slotName, std::shared_ptr<const Attachment> attachment) {
  Slot* slot = FindSlot(slotName);
  if (!slot) return false;
  slot->SetAttachment(std::move(attachment));
  return true;
}

Color SkeletonAnimation::color() const { return m_skeleton ? m_skeleton->color() : Color::White(); }

void SkeletonAnimation::SetColor(Color c) {
  if (Skeleton* s = Built()) s->SetColor(c);
}

void SkeletonAnimation::Update() {
  if (!m_skeleton) return;
  // Scaled frame time: the engine's time scale and this skeleton's both stop it at 0.
  m_state.Update(Time::deltaTime() * std::max(0.0f, timeScale));
}

void SkeletonAnimation::CollectDraw(DrawList& list) {
  if (!m_skeleton) return;
  const Color tint = m_skeleton->color();
  if (tint.a <= 0) return;
  // The object's transform as an affine map of the skeleton plane into the world.
  const GameObject* go = gameObject();
  const Vec3 origin = go->TransformPoint({0, 0, 0});
  const Vec3 ex = go->TransformPoint({1, 0, 0}) - origin;
  const Vec3 ey = go->TransformPoint({0, 1, 0}) - origin;
  // Nearer objects (smaller z) draw over farther ones.
  const int depth = SaturateCast<int>(-origin.z * 1000.0f);
  for (const auto& slot : m_skeleton->slots()) {
    const Attachment* att = slot->attachment();
    if (!att || att->width <= 0 || att->height <= 0) continue;
    const Color c = tint * slot->color() * slot->animatedColor() * att->color;
    if (c.a <= 0) continue;
    const Affine2 m = m_skeleton->boneWorld(slot->data().bone) *
                      Affine2::FromParts(att->x, att->y, att->rotation, att->scaleX, att->scaleY);
    const float hw = att->width / 2, hh = att->height / 2;
    const Vec2 local[4] = {{-hw, -hh}, {-hw, hh}, {hw, hh}, {hw, -hh}};
    DrawCommand cmd;
    for (int i = 0; i < 4; ++i) {
      const Vec2 p = m.Apply(local[i]);
      const Vec3 w = origin + ex * p.x + ey * p.y;
      cmd.corners[i] = Vec2(w.x, w.y) * kViewUnitsPerWorldUnit;
    }
    cmd.color = c;
    if (att->type == Attachment::Type::Region) {
      cmd.kind = DrawCommand::Kind::Sprite;
      cmd.atlas = att->atlas;
      cmd.sprite = att->region;
    } else {
      cmd.kind = DrawCommand::Kind::Shape;
      cmd.shape = att->shape;
    }
    cmd.renderQueue = kRenderQueue;
    cmd.panelDepth = depth;
    list.Add(std::move(cmd));
  }
}

}  // namespace engine
