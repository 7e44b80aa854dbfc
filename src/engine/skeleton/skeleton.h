#pragma once
// A skeleton built from skeleton data: the posed bones, the slots with what they show and
// their colours, the current skin and the tint of the whole skeleton.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/skeleton/skeleton_data.h"

namespace engine {

// 2D affine map: (x, y) -> (a x + b y + tx, c x + d y + ty).
struct Affine2 {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  static Affine2 FromParts(float x, float y, float rotationDeg, float scaleX, float scaleY);
  Affine2 operator*(const Affine2& o) const;  // this after o
  Vec2 Apply(Vec2 p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty}; }
};

// What the animations do to a bone on top of its setup pose: offsets added to its position
// and rotation, factors multiplied into its scale.
struct BonePose {
  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

class Slot {
 public:
  Slot(const SlotData& data, int index) : m_data(&data), m_index(index), m_color(data.color) {}

  const std::string& name() const { return m_data->name; }
  const SlotData& data() const { return *m_data; }
  int index() const { return m_index; }

  // What the slot shows; null shows nothing.
  const Attachment* attachment() const { return m_attachment.get(); }
  const std::shared_ptr<const Attachment>& attachmentShared() const { return m_attachment; }
  void SetAttachment(std::shared_ptr<const Attachment> a) { m_attachment = std::move(a); }

  // The attachment name this slot shows in the setup pose: the data's, until this
  // skeleton sets its own. The data is shared by every skeleton built from it, so the
  // change is kept here and reaches no other skeleton.
  const std::string& setupAttachment() const { return m_setupAttachment ? *m_setupAttachment : m_data->attachment; }
  void SetSetupAttachment(std::string name) { m_setupAttachment = std::move(name); }

  // The slot's own colour (setup colour until changed); animations multiply theirs in.
  Color color() const { return m_color; }
  void SetColor(Color c) { m_color = c; }
  void SetAlpha(float a) { m_color.a = a; }
  Color animatedColor() const { return m_animatedColor; }
  void SetAnimatedColor(Color c) { m_animatedColor = c; }

 private:
  const SlotData* m_data;  // owned by the skeleton data, which the skeleton keeps alive
  int m_index;
  std::shared_ptr<const Attachment> m_attachment;
  std::optional<std::string> m_setupAttachment;  // this skeleton's own, else the data's
  Color m_color;
  Color m_animatedColor = Color::White();
};

class Skeleton {
 public:
  // Built in the setup pose with the default skin.
  explicit Skeleton(std::shared_ptr<const SkeletonData> data);

  const SkeletonData& data() const { return *m_data; }
  const std::shared_ptr<const SkeletonData>& dataShared() const { return m_data; }

  // Switches the skin by name ("" for none: the default skin only). Slots showing an
  // attachment that the new skin also defines take the new skin's one. False for an
  // unknown name, which changes nothing.
  bool SetSkin(std::string_view name);
  const Skin* skin() const { return m_skin; }
  // Every slot back to its setup colour and setup attachment (from the current skin,
  // else the default skin); attachments set at run time are dropped.
  void SetSlotsToSetupPose();
  // Changes the setup attachment of the named slot for this skeleton alone ("" for none);
  // it shows at the next SetSlotsToSetupPose, and shows nothing while neither the current
  // skin nor the default skin has that name. False for an unknown slot, which changes nothing.
  bool SetSetupAttachment(std::string_view slotName, std::string_view attachmentName);

  const std::vector<std::shared_ptr<Slot>>& slots() const { return m_slots; }
  Slot* FindSlot(std::string_view name) const;
  // A handle that reads empty once this skeleton is rebuilt or destroyed.
  std::weak_ptr<Slot> SlotHandle(std::string_view name) const;
  // An attachment of a slot by name: the current skin first, then the default skin.
  std::shared_ptr<const Attachment> GetAttachment(int slot, std::string_view attachmentName) const;
  // Shows the named attachment on the named slot ("" hides it). False when the slot or
  // the attachment is unknown, which changes nothing.
  bool SetAttachment(std::string_view slotName, std::string_view attachmentName);

  // Tint of the whole skeleton, multiplied into every slot.
  Color color() const { return m_color; }
  void SetColor(Color c) { m_color = c; }

  // Bone transforms in skeleton space: the setup pose with the animated pose applied, as
  // of the last UpdateWorldTransform.
  const Affine2& boneWorld(int bone) const { return m_boneWorld[static_cast<size_t>(bone)]; }
  // The animated pose of a bone; UpdateWorldTransform makes it count.
  BonePose& bonePose(int bone) { return m_bonePose[static_cast<size_t>(bone)]; }
  const BonePose& bonePose(int bone) const { return m_bonePose[static_cast<size_t>(bone)]; }
  void ResetBonePoses();
  void UpdateWorldTransform();

 private:
  std::shared_ptr<const SkeletonData> m_data;
  const Skin* m_skin = nullptr;
  std::vector<std::shared_ptr<Slot>> m_slots;
  std::vector<BonePose> m_bonePose;
  std::vector<Affine2> m_boneWorld;
  Color m_color = Color::White();
};

}  // namespace engine
