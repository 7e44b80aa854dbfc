#include "battle/drops/drop_object.h"

#include "battle/drops/drop_flight.h"
#include "data/common_header.h"
#include "data/data_manager.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/layers.h"
#include "engine/physics/rigidbody2d.h"
#include "framework/util/existing_data_manager.h"
#include "framework/util/util.h"

namespace battle {

namespace {

engine::Vec3 ToDesign(bool interfaceSpace, engine::Vec3 local) {
  return interfaceSpace ? Util::WidgetToUserPosition(local) : Util::WorldToUserPosition(local);
}

engine::Vec3 FromDesign(bool interfaceSpace, engine::Vec3 design) {
  return interfaceSpace ? Util::UserToWidgetPosition(design) : Util::UserToWorldPosition(design);
}

}  // namespace

void DropObject::Awake() { gameObject()->SetLayer(engine::Layers::NameToLayer("Coin")); }

void DropObject::OnDisable() {
  if (CreditIfDue()) RetireRemoved();
}

bool DropObject::CreditIfDue() {
  if (!m_bCreditDue) return false;
  m_bCreditDue = false;
  if (DataManager* dm = State()) Credit(*dm, false);
  return true;
}

DataManager* DropObject::State() {
  DataManager* dm = m_DM.get();
  if (!dm) {
    dm = framework::ExistingDataManager();
    m_DM = engine::MakeHandle(dm);
  }
  // A state object going down with the engine takes no more credits.
  return dm && !dm->gameObject()->destroyRequested() ? dm : nullptr;
}

float DropObject::RollForce(int min, int max) { return static_cast<float>(engine::Random::Range(min, max + 1)); }

engine::Vec2 DropObject::FieldThrowForce(bool boss) {
  if (boss) return {RollForce(50, 99), RollForce(70, 229)};
  return {RollForce(15, 59), RollForce(70, 179)};
}

void DropObject::Throw(engine::Vec2 force) {
  if (engine::Rigidbody2D* body = Body()) body->AddForce(force, engine::ForceMode2D::Force);
  SetPickUpLine();
}

void DropObject::SetPickUpLine() {
  const Util* util = Util::instance();
  getPosition = util->getResolutionX(kPickUpDesignX);
  getPositionY = util->getResolutionY(kPickUpDesignY);
}

void DropObject::Drift(float dt) {
  DataManager* dm = State();
  if (!dm || !dm->HeroRuns()) return;
  engine::Vec3 at = gameObject()->localPosition();
  at.x -= CommonHeader::MonsterAccSpeed * dt * dm->GameSpeed;
  gameObject()->SetLocalPosition(at);
}

bool DropObject::PastPickUpLine() const {
  const engine::Vec3 at = gameObject()->localPosition();
  return at.x < getPosition && at.y < getPositionY;
}

engine::Rigidbody2D* DropObject::Body() const { return gameObject()->GetComponent<engine::Rigidbody2D>(); }

void DropObject::MakeKinematic() {
  engine::Rigidbody2D* body = Body();
  if (body && !body->isKinematic()) body->SetBodyType(engine::RigidbodyType2D::Kinematic);
}

void DropObject::Collect(float seconds, engine::Vec3 target) {
  Complete = true;
  m_bCreditDue = true;
  MakeKinematic();
  StartCoroutine(ObjectiveRewardEffect(0.f, seconds, target), "ObjectiveRewardEffect");
}

void DropObject::FastCollect(engine::Vec3 target) {
  // A hidden drop runs no routine; only a drop on the field can be collected.
  if (Complete || !gameObject()->activeInHierarchy()) return;
  Collect(engine::Random::Range(kFastFlightMin, kFastFlightMax), target);
}

engine::Routine DropObject::ObjectiveRewardEffect(float /*rndValue*/, float CompleteTime, engine::Vec3 ArrivalPos) {
  engine::GameObject* self = gameObject();
  const bool interfaceSpace = FlightSpace() == Space::Interface;
  DropFlight flight(ToDesign(interfaceSpace, self->localPosition()), FlightTarget(ArrivalPos), CompleteTime,
                    engine::Time::realtimeSinceStartup());
  while (!flight.Arrived()) {
    self->SetLocalPosition(FromDesign(interfaceSpace, flight.Step(engine::Time::realtimeSinceStartup())));
    co_await engine::NextFrame();
  }
  Arrive();
}

void DropObject::Arrive() {
  m_bCreditDue = false;
  if (DataManager* dm = State()) Credit(*dm, true);
  Retire();
}

}  // namespace battle
