#pragma once
// A small interface scene for looking at the toolkit in a window (--demo ui): two
// overlapping panels, a sprite without a picture (drawn as a placeholder), a button
// that counts its clicks and a label in every script the game shows.
namespace engine::ui {

inline constexpr const char* kDemoSceneName = "DemoUI";
inline constexpr const char* kDemoLanguages = "Quillbarrow 한국어 日本語 简体中文 繁體中文";

void BuildDemoScene();

}  // namespace engine::ui
