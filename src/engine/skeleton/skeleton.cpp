#include "engine/skeleton/skeleton.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

Affine2 Affine2::FromParts(float x, float y, float rotationDeg, float scaleX, float scaleY) {
  const float r = rotationDeg * std::numbers::pi_v<float> / 180.0f;
  const float cs = std::cos(r), sn = std::sin(r);
  return {cs * scaleX, -sn * scaleY, sn * scaleX, cs * scaleY, x, y};
}

Affine2 Affine2::operator*(const Affine2& o) const {
  return {a * o.a + b * o.c, a * o.b + b * o.d,        c * o.a + d * o.c,
          c * o.b + d * o.d, a * o.tx + b * o.ty + tx, c * o.tx + d * o.ty + ty};
}

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data)
    : m_data(std::move(data)), m_bonePose(m_data->bones.size()), m_boneWorld(m_data->bones.size()) {
  UpdateWorldTransform();
  for (size_t i = 0; i < m_data->slots.size(); ++i)
    m_slots.push_back(std::make_shared<Slot>(m_data->slots[i], static_cast<int>(i)));
  SetSlotsToSetupPose();
}

void Skeleton::ResetBonePoses() { std::fill(m_bonePose.begin(), m_bonePose.end(), BonePose{}); }

void Skeleton::UpdateWorldTransform() {
  // Parents are listed before their children, so one pass poses them all.
  for (size_t i = 0; i < m_data->bones.size(); ++i) {
    const BoneData& b = m_data->bones[i];
    const BonePose& p = m_bonePose[i];
    const Affine2 local =
        Affine2::FromParts(b.x + p.x, b.y + p.y, b.rotation + p.rotation, b.scaleX * p.scaleX, b.scaleY * p.scaleY);
    m_boneWorld[i] = b.parent < 0 ? local : m_boneWorld[static_cast<size_t>(b.parent)] * local;
  }
}

bool Skeleton::SetSkin(std::string_view name) {
  const Skin* skin = nullptr;
  if (!name.empty()) {
    skin = m_data->FindSkin(name);
    if (!skin) return false;
  }
  const bool hadSkin = m_skin != nullptr;
  m_skin = skin;
  for (auto& slot : m_slots) {
    // A slot keeps its attachment by name; the first skin also puts on the setup
    // attachments that only it defines.
    std::shared_ptr<const Attachment> replacement;
    if (const Attachment* current = slot->attachment()) replacement = GetAttachment(slot->index(), current->name);
    else if (!hadSkin && m_skin && !slot->setupAttachment().empty())
      replacement = m_skin->FindShared(slot->index(), slot->setupAttachment());
    if (replacement) slot->SetAttachment(std::move(replacement));
  }
  return true;
}

void Skeleton::SetSlotsToSetupPose() {
  for (auto& slot : m_slots) {
    slot->SetColor(slot->data().color);
    slot->SetAnimatedColor(Color::White());
    const std::string& setup = slot->setupAttachment();
    slot->SetAttachment(setup.empty() ? nullptr : GetAttachment(slot->index(), setup));
  }
}

bool Skeleton::SetSetupAttachment(std::string_view slotName, std::string_view attachmentName) {
  Slot* slot = FindSlot(slotName);
  if (!slot) return false;
  slot->SetSetupAttachment(std::string(attachmentName));
  return true;
}

Slot* Skeleton::FindSlot(std::string_view name) const {
  const int i = m_data->FindSlot(name);
  return i < 0 ? nullptr : m_slots[static_cast<size_t>(i)].get();
}

std::weak_ptr<Slot> Skeleton::SlotHandle(std::string_view name) const {
  const int i = m_data->FindSlot(name);
  if (i < 0) return {};
  return m_slots[static_cast<size_t>(i)];
}

std::shared_ptr<const Attachment> Skeleton::GetAttachment(int slot, std::string_view attachmentName) const {
  if (m_skin)
    if (auto a = m_skin->FindShared(slot, attachmentName)) return a;
  return m_data->defaultSkin().FindShared(slot, attachmentName);
}

bool Skeleton::SetAttachment(std::string_view slotName, std::string_view attachmentName) {
  Slot* slot = FindSlot(slotName);
  if (!slot) return false;
  if (attachmentName.empty()) {
    slot->SetAttachment(nullptr);
    return true;
  }
  auto a = GetAttachment(slot->index(), attachmentName);
  if (!a) return false;
  slot->SetAttachment(std::move(a));
  return true;
}

}  // namespace engine
