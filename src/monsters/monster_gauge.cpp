// A monster's HP bar: binding its widgets and depths, the boss marks, and the bar's value
// and place after every frame.
#include <algorithm>
#include <string>

#include "data/data_manager.h"
#include "engine/core/time.h"
#include "engine/templates/instantiate.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "engine/ui/widget.h"
#include "framework/combat/combat_terms.h"
#include "framework/util/util.h"
#include "monsters/monster_object.h"

namespace {

constexpr const char* kHealthSprite = "ui_hpbar_3";
constexpr float kBarDrop = 0.022f;
constexpr float kBossBarDrop = 0.03f;
constexpr float kHideStart = 1.3f;
constexpr float kHideEnd = 1.4f;

template <class T>
engine::Handle<T> ChildComponent(engine::GameObject& bar, const char* child) {
  engine::GameObject* obj = bar.FindChild(child);
  return engine::MakeHandle(obj ? obj->GetComponent<T>() : nullptr);
}

engine::Handle<engine::GameObject> ChildObject(engine::GameObject& bar, const char* child) {
  return engine::MakeHandle(bar.FindChild(child));
}

template <class W>
void SetDepth(const engine::Handle<W>& widget, int depth) {
  if (W* w = widget.get()) w->SetDepth(depth);
}

void SetObjectDepth(const engine::Handle<engine::GameObject>& object, int depth) {
  if (engine::GameObject* obj = object.get())
    if (auto* widget = obj->GetComponent<engine::ui::Widget>()) widget->SetDepth(depth);
}

template <class W>
void ShowWidget(const engine::Handle<W>& widget, bool shown) {
  if (W* w = widget.get()) w->gameObject()->SetActive(shown);
}

// A boss mark under the monster, from its effect template; none when the template is missing.
engine::Handle<engine::GameObject> AttachMark(engine::GameObject& monster, const char* path, engine::Vec3 at) {
  engine::GameObject* mark = engine::templates::Instantiate(path, &monster);
  if (!mark) return {};
  mark->SetLocalPosition(at);
  mark->SetLocalScale({0.3f, 0.3f, 1.f});
  return engine::MakeHandle(mark);
}

}  // namespace

void MonsterObject::SetGaugeBar(engine::GameObject* HpbarObject, int32_t WaveDataCount, int32_t MonsterCount) {
  if (!HpbarObject) return;
  engine::GameObject& bar = *HpbarObject;
  HpBar = engine::MakeHandle(HpbarObject);
  GaugeBar = engine::MakeHandle(bar.GetComponent<engine::ui::Slider>());
  GaugeBakcground = engine::MakeHandle(bar.GetComponent<engine::ui::Sprite>());
  GaugeForground = ChildComponent<engine::ui::Sprite>(bar, "Health");
  GaugeLabel = ChildComponent<engine::ui::Label>(bar, "HPLabel");
  AttackLabel = ChildComponent<engine::ui::Label>(bar, "AttackLabel");
  BossSpriteObject = ChildObject(bar, "BossBackground");
  CrazySpriteObject = ChildObject(bar, "CrazyBackground");
  if (auto* health = GaugeForground.get()) health->SetSpriteName(kHealthSprite);

  const int depth = WaveDataCount * 3 - MonsterCount * 3;
  if (bBossMonsterFlag) {
    if (auto* obj = BossSpriteObject.get()) obj->SetActive(true);
    SetObjectDepth(BossSpriteObject, depth - 5);
    BossSpriteOn();
  }
  if (CrazyMonster) {
    if (auto* obj = CrazySpriteObject.get()) obj->SetActive(true);
    SetObjectDepth(CrazySpriteObject, depth - 5);
  }
  SetDepth(GaugeForground, depth - 1);
  SetDepth(GaugeBakcground, depth - 2);
  SetDepth(GaugeLabel, depth - 3);
  SetDepth(AttackLabel, depth - 4);
  const DataManager* dm = DM();
  GaugeOnOff(dm && dm->GaugeOnOffFlag);
}

void MonsterObject::GaugeOnOff(bool flag) {
  if (!HpBar) return;
  ShowWidget(GaugeLabel, flag);
  ShowWidget(AttackLabel, flag);
}

void MonsterObject::BossSpriteOn() {
  engine::GameObject& self = *gameObject();
  BossEffect1 = AttachMark(self, "Prefab/Effect/BossEffect", {0.f, 0.f, -35.f});
  BossEffect2 = AttachMark(self, "Prefab/Effect/BossEffect2", {0.f, 0.1f, -35.f});
}

void MonsterObject::SetGaugeDepths(const data::MonsterGaugeDepths& depths) {
  SetDepth(GaugeForground, depths.foreground);
  SetDepth(GaugeBakcground, depths.background);
  SetObjectDepth(BossSpriteObject, depths.bossSprite);
  SetObjectDepth(CrazySpriteObject, depths.crazySprite);
  SetDepth(GaugeLabel, depths.gaugeLabel);
  SetDepth(AttackLabel, depths.attackLabel);
}

void MonsterObject::LateUpdate() {
  combat::ShowHp(GaugeBar.get(), m_Stat);
  engine::GameObject* bar = HpBar.get();
  if (!bar || bDamagingFlag) return;
  engine::Vec3 at = gameObject()->position();
  at.y -= bBossMonsterFlag ? kBossBarDrop : kBarDrop;
  bar->SetLocalPosition(Util::UbpToUsp(at));
}

engine::Routine MonsterObject::HpGaugeHide() {
  fHpRefreshTime = 0.f;
  while (fHpRefreshTime < kHideEnd) {
    fHpRefreshTime += GameFrame();
    if (engine::ui::Slider* slider = GaugeBar.get()) {
      slider->SetAlpha(1.f);
      if (fHpRefreshTime > kHideStart) slider->SetAlpha(1.f - (fHpRefreshTime - kHideStart) / (kHideEnd - kHideStart));
    }
    co_await engine::NextFrame();
  }
}
