#pragma once
namespace engine {
inline constexpr const char* kGameName = "quillbarrow";
}
