#pragma once
// Finds the text keys that source code asks the text table for, so a test can check them
// against the shipped table without a hand-kept list, and so the build can tell the game
// how many keys it asks for.
//
// A key is a string literal passed first to GetText(...), or a literal marked where the
// key is handed on to be looked up elsewhere:
//   GetText("Common_Okay")
//   PopupManager::CreateToast(TextManager::GetText("MagicStoneLack"));
//   const char* kTitle = /*text-key*/ "LanguagePopupTitleText";
// A literal followed by '+' is the prefix of keys built at run time ("MonsterSkillText_" +
// name); the test checks every name such a prefix can be completed with.
// Comments other than the marker are ignored, and so are the contents of other literals.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace texttest {

struct TextKeyUse {
  std::string strKey;    // the key, or the prefix of built keys
  bool bPrefix = false;  // followed by '+'
  std::string strWhere;  // "file:line"
};

// The uses in one source text.
std::vector<TextKeyUse> ScanTextKeyUses(std::string_view source, const std::string& fileName);

// The uses in every .cpp and .h below a folder, file names relative to it, in a stable order.
std::vector<TextKeyUse> ScanSourceTree(const std::filesystem::path& root);

// A list of keys kept beside the code (the screens', the tables'): one key a line; blank lines
// and lines starting with '#' are skipped. Empty when the file does not exist.
std::vector<std::string> ReadKeyList(const std::filesystem::path& file);

}  // namespace texttest
