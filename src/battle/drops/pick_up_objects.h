#pragma once
// The pick-ups made one by one from their templates: equipment materials (ItemObject), rune
// stones (RuneObject) and boss tickets (TicketObject). Each is listed by the game-state
// object, does its ground work every frame, is collected at the pick-up line, flies to its
// counter (materials and runes 0.1 s, tickets 0.7 s) and on arrival is credited, leaves its
// list and is destroyed.
#include <cstdint>
#include <vector>

#include "battle/drops/drop_object.h"
#include "data/define_enum.h"
#include "data/ports/drop_objects.h"
#include "engine/core/handle.h"

namespace engine {
class GameObject;
}

namespace battle {

class PickUpObject : public DropObject {
 public:
  // A pick-up flies `pickUpSeconds` to its counter after passing the line.
  PickUpObject(float pickUpSeconds, engine::Vec3 counter) : m_fPickUpSeconds(pickUpSeconds), m_vCounter(counter) {}

  void Update() override;

 protected:
  using ObjectList = std::vector<engine::Handle<engine::GameObject>>;

  // The throw of a field drop; the template gives the dynamic body.
  void ThrowOnField(bool boss);
  void Gather();

  // The game-state object's list of this kind of pick-up.
  virtual ObjectList& List(DataManager& dm) const = 0;
  // The arrival's sound.
  void PlayGetSound(DataManager& dm) const;

  void Retire() override;
  void RetireRemoved() override;

 private:
  void LeaveList();

  float m_fPickUpSeconds;
  engine::Vec3 m_vCounter;
};

class ItemObject : public PickUpObject, public data::IItemObject {
  QB_COMPONENT(ItemObject)

 public:
  ItemObject() : PickUpObject(0.1f, kItemCounter) {}
  void Init(int32_t ItemIndex, int32_t MonsterIndex, bool boss) override;
  void FastGetItem() override { Gather(); }

  // Material 0-3 (weapon, armour, shield, helmet): the icon shown on arrival.
  int32_t m_nItemIndex = 0;
  // The monster-table row whose material drop is credited.
  int32_t m_nMonsterIndex = 0;

 protected:
  ObjectList& List(DataManager& dm) const override;
  void Credit(DataManager& dm, bool arrived) override;
};

class RuneObject : public PickUpObject, public data::IRuneObject {
  QB_COMPONENT(RuneObject)

 public:
  RuneObject() : PickUpObject(0.1f, kItemCounter) {}
  void Init(DefineEnum::RuneType eType, int32_t Count, bool boss) override;
  void FastGetItem() override { Gather(); }

  DefineEnum::RuneType eRuneType = DefineEnum::RuneType::Speed;
  // Stones it is worth.
  int32_t RuneCount = 0;

 protected:
  ObjectList& List(DataManager& dm) const override;
  void Credit(DataManager& dm, bool arrived) override;
};

class TicketObject : public PickUpObject, public data::ITicketObject {
  QB_COMPONENT(TicketObject)

 public:
  TicketObject() : PickUpObject(0.7f, kTicketCounter) {}
  void Init(int32_t Count, bool boss) override;
  void FastGetItem() override { Gather(); }

  // The count given to Init; a pick-up is one ticket whatever it says.
  int32_t RuneCount = 0;

 protected:
  ObjectList& List(DataManager& dm) const override;
  void Credit(DataManager& dm, bool arrived) override;
};

}  // namespace battle
