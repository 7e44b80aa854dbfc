#include "monsters/effects/effect_demo_scene.h"

#include "data/data_manager.h"
#include "engine/core/object.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/ui/panel.h"
#include "engine/ui/ui_root.h"
#include "framework/text/text_manager.h"
#include "framework/util/util.h"
#include "monsters/effects/effect_manager.h"

namespace effects {

namespace {

using DefineEnum::EffectType;
using engine::GameObject;

// Design-space stands of the two fighters.
constexpr engine::Vec3 kHeroAt{170.f, 880.f, 0.f};
constexpr engine::Vec3 kMonsterAt{470.f, 880.f, 0.f};
// One round of samples every so often, so that a picture at any frame shows most of them.
constexpr float kRound = 1.2f;

class EffectDemo : public engine::Component {
  QB_COMPONENT(EffectDemo)
 public:
  void Start() override { StartCoroutine(Rounds(), "Rounds"); }

  engine::Handle<GameObject> hero, monster;

 private:
  engine::Routine Rounds() {
    while (true) {
      Round();
      co_await engine::WaitForSeconds(kRound);
    }
  }
  void Round() const {
    EffectManager* m = EffectManager::instance();
    GameObject* h = hero.get();
    GameObject* e = monster.get();
    if (!m || !h || !e) return;
    m->HudEffect(EffectType::DamageText, e, -1250, false);
    m->HudEffect(EffectType::HeroCriticalEffect, e, -3780, true);
    m->HudEffect(EffectType::HeroDamageText, h, -86, false);
    m->HudEffect(EffectType::MonsterCriticalEffect, h, 240, true);
    m->HudEffect(EffectType::MonsterMissEffect, e, 0, false);
    m->HudEffect(EffectType::HealText, h, 400, false);
    m->PlayEffect(EffectType::RunDust, h, h);
    m->PlayEffect(EffectType::SkillAttackSpeed, h, h);
    m->PlayEffect(EffectType::MonsterShield, e, e);
    m->PlayEffect(EffectType::CriticalParticle, e->localPosition());
    m->PlayEffect(EffectType::SkillAreaOfEffectAttack, e->localPosition() + engine::Vec3{0.25f, 0.f, 0.f});
    m->PlayEffect(EffectType::HealEffect, h->localPosition());
    m->SkillUseTextEffect(EffectType::SkillUseStartEffect, e, "MonsterSkillText_Normal", false);
    m->ItemGetHudEffect(h, 0, 2);
    m->RuneGetHudEffect(e, DefineEnum::RuneType::Critical, 1);
  }
};

QB_REGISTER_COMPONENT(EffectDemo) {}

GameObject* Fighter(GameObject* parent, const char* name, const char* skeleton, const char* animation, engine::Vec3 at,
                    float facing) {
  GameObject* g = GameObject::Create(name, parent);
  Util::instance()->setPosition(g, at);
  g->SetLocalScale({facing, 1.f, 1.f});
  auto* anim = g->AddComponent<engine::SkeletonAnimation>(skeleton);
  anim->SetAnimationName(animation);
  return g;
}

}  // namespace

void BuildEffectDemoScene() {
  // The demo needs no network time; the words come from the text table.
  DataManager::SetNetworkClockSync([] {});
  DataManager* dm = DataManager::instance();
  OrvTextLanguage::TextManager* texts = OrvTextLanguage::TextManager::instance();
  texts->ReadTextData();
  if (dm) dm->m_eCountryCode = OrvTextLanguage::TextManager::DeviceLanguage();

  GameObject* root = GameObject::Create("UIRoot");
  root->AddComponent<engine::ui::UIRoot>();
  GameObject* camera = GameObject::Create("BattleCamera", root);
  camera->AddComponent<engine::ui::Panel>()->SetDepth(0);
  GameObject* world = GameObject::Create("World", camera);
  world->SetLocalScale({640, 640, 1});
  GameObject* characters = GameObject::Create("CharacterParent", world);
  GameObject::Create(kParticleParentName, world);
  GameObject::Create(kTextPanelName, root)->AddComponent<engine::ui::Panel>()->SetDepth(3);

  auto* demo = GameObject::Create("EffectDemo")->AddComponent<EffectDemo>();
  demo->hero = engine::MakeHandle(Fighter(characters, "Hero", "Skeleton/Hero01", "run", kHeroAt, 1.f));
  demo->monster =
      engine::MakeHandle(Fighter(characters, "Monster", "Skeleton/Monster/Monster05", "walking", kMonsterAt, -1.f));
  EffectManager::instance()->EffectInitialize();
}

}  // namespace effects
