#pragma once
// The game's names as the engine shows and stores them. The folder name is where every
// player's save lives ("~/.local/share/quillbarrow" and its siblings): it must never change.
namespace app {

inline constexpr const char* kGameFolderName = "quillbarrow";
inline constexpr const char* kGameTitle = "Quillbarrow";

// Hands the names to the engine; before anything opens a folder or a window.
void NameTheGame();

}  // namespace app
