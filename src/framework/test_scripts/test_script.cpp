#include "framework/test_scripts/test_script.h"

#include "engine/templates/component_registry.h"
#include "engine/templates/remap.h"

void TestScript::Start() {
  if (auto* ani = SAni.get()) ani->SetAnimation(0, "waiting", true);
  StartCoroutine(Play());
}

engine::Routine TestScript::Play() {
  co_await engine::WaitForSeconds(1);
  if (auto* ani = SAni.get()) ani->SetAnimationName("attack1");
  co_await engine::WaitForSeconds(1);
  if (auto* ani = SAni.get()) ani->SetAnimationName("waiting");
}

void TestScript::RemapReferences(const engine::CloneMap& map) { engine::templates::Remap(SAni, map); }

QB_REGISTER_COMPONENT(TestScript) { r.Field("SAni", &TestScript::SAni); }
