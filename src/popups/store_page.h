#pragma once
// The game's own page in the Android store, opened by the settings window and the review
// prompts through the platform's open-external-address operation.
namespace popups {
inline constexpr const char* kGameStorePage = "market://details?id=com.marrowby.quillbarrow";
}
