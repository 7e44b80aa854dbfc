#include "battle/drops/drop_factory.h"

#include <string>

#include "battle/drops/coin_object.h"
#include "battle/projectiles/bonus_missile.h"
#include "battle/projectiles/sword_energy.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/templates/instantiate.h"
#include "framework/resources/resource_manager.h"

namespace battle {

namespace {

// The size of a bare coin: as the coin templates' collider.
constexpr float kBareCoinRadius = 0.15f;

CoinObject* BareCoin(const char* name) {
  engine::GameObject* obj = engine::GameObject::Create(name);
  obj->AddComponent<engine::Rigidbody2D>()->SetFreezeRotation(true);
  obj->AddComponent<engine::CircleCollider2D>()->SetRadius(kBareCoinRadius);
  return obj->AddComponent<CoinObject>();
}

}  // namespace

DropFactory::DropFactory(ObjectRef characterParent, ObjectRef uiCoinParent, std::array<ObjectRef, kLaneCount> grounds)
    : m_characterParent(std::move(characterParent)), m_uiCoinParent(std::move(uiCoinParent)), m_grounds(grounds) {}

DropFactory::~DropFactory() {
  if (engine::GameObject* originals = m_originals.get()) engine::GameObject::Destroy(originals);
}

namespace {

// A projectile from its template, or a bare object with its component (it then shows nothing
// and touches nothing, but the ring still works).
template <class T>
std::shared_ptr<data::IPooledObject> MakeProjectile(const DropFactory::TemplateRef& from, const char* name) {
  T* projectile = nullptr;
  if (engine::GameObject* obj = from ? engine::templates::Instantiate(*from) : nullptr) {
    projectile = obj->GetComponent<T>();
    if (!projectile) projectile = obj->AddComponent<T>();
  } else {
    projectile = engine::GameObject::Create(name)->AddComponent<T>();
  }
  return std::static_pointer_cast<T>(projectile->shared_from_this());
}

}  // namespace

std::shared_ptr<data::IPooledObject> DropFactory::MakeBonusMissile() {
  return MakeProjectile<BonusMissile>(ResourceManager::GetInstance()->BonusObject, "BonusMissile");
}

std::shared_ptr<data::IPooledObject> DropFactory::MakeSwordMissile() {
  return MakeProjectile<SwordEnegy>(ResourceManager::GetInstance()->SwordObject, "SwordEnergy");
}

std::shared_ptr<data::IPooledCoin> DropFactory::MakeCoin() {
  return MakeCoinFrom(ResourceManager::GetInstance()->GameCoinObject, "CoinObject");
}

std::shared_ptr<data::IPooledCoin> DropFactory::MakeBonusCoin() {
  return MakeCoinFrom(ResourceManager::GetInstance()->GameBonusCoinObject, "CoinBonusObject");
}

std::shared_ptr<data::IPooledCoin> DropFactory::MakeUICoin() {
  return MakeCoinFrom(ResourceManager::GetInstance()->UICoinObject, "UICoinObject");
}

std::shared_ptr<data::IPooledCoin> DropFactory::MakeCoinFrom(const TemplateRef& from, const char* name) {
  CoinObject* coin = nullptr;
  if (engine::GameObject* obj = from ? engine::templates::Instantiate(*from) : nullptr) {
    coin = obj->GetComponent<CoinObject>();
    if (!coin) coin = obj->AddComponent<CoinObject>();
  } else {
    coin = BareCoin(name);
  }
  return std::static_pointer_cast<CoinObject>(coin->shared_from_this());
}

void DropFactory::IgnoreGroundCollisions(data::IPooledCoin& coin) {
  engine::GameObject* obj = coin.gameObject();
  engine::Collider2D* collider = obj ? obj->GetComponent<engine::Collider2D>() : nullptr;
  if (!collider) return;
  for (const ObjectRef& ground : m_grounds)
    if (engine::GameObject* g = ground.get())
      if (auto* groundCollider = g->GetComponent<engine::Collider2D>())
        engine::Physics2D::IgnoreCollision(collider, groundCollider, true);
}

DropFactory::TemplateRef DropFactory::PickUpTemplate(data::PickUpTemplate kind) {
  const ResourceManager& rm = *ResourceManager::GetInstance();
  using K = data::PickUpTemplate;
  switch (kind) {
    case K::WeaponMaterial: return rm.GameItem1Object;
    case K::ArmorMaterial: return rm.GameItem2Object;
    case K::ShieldMaterial: return rm.GameItem3Object;
    case K::HelmetMaterial: return rm.GameItem4Object;
    case K::SpeedRune: return rm.RuneSObject;
    case K::CriticalRune: return rm.RuneCObject;
    case K::EscapeRune: return rm.RuneEObject;
    case K::AttackRune: return rm.RuneAObject;
    case K::HealRune: return rm.RuneHObject;
    case K::Ticket: return rm.TicketObject;
  }
  return nullptr;
}

const engine::GameObject* DropFactory::PickUpObject(data::PickUpTemplate kind) const {
  const auto i = static_cast<size_t>(DefineEnum::ToInt(kind));
  if (i >= m_pickUps.size()) return nullptr;
  if (const engine::GameObject* built = m_pickUps[i].get()) return built;
  const TemplateRef from = PickUpTemplate(kind);
  if (!from) {
    engine::log::Error("battle: no template for pick-up " + std::to_string(i));
    return nullptr;
  }
  if (!m_originals) {
    // Hidden, so that the originals never wake: only their clones play.
    engine::GameObject* holder = engine::GameObject::Create("DropOriginals");
    holder->SetActive(false);
    m_originals = engine::MakeHandle(holder);
  }
  engine::GameObject* built = engine::templates::Instantiate(*from, m_originals.get());
  built->SetName(from->root().name);  // its clones are "<name>(Clone)"
  m_pickUps[i] = engine::MakeHandle(built);
  return built;
}

}  // namespace battle
