#pragma once
// The screen's shape as the design-space conversions read it.
namespace framework {

// 720 / 1280: the design space's width over its height.
inline constexpr float kDesignAspect = 0.5625f;

// Screen width / height in pixels of the running backend, as floats; the design aspect
// when no engine runs or the screen reports no size.
float ScreenAspect();

}  // namespace framework
