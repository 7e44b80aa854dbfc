#pragma once
// The effect demo (--demo effects): the hero and a monster stand on an empty field while the
// effect manager shows, over and over, a sample of every family: damage numbers, a critical
// mark, a miss, a heal number, a skill's mark, an area attack, the run dust, the monster's
// words and the pick-up icons. A fixed picture of the effects for the docs and for tests.
namespace effects {

inline constexpr const char* kEffectDemoSceneName = "DemoEffects";

void BuildEffectDemoScene();

}  // namespace effects
