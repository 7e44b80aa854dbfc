#pragma once
// Tells whether a player-typed word may be used: it may unless it equals a banned word
// exactly (case-sensitive, no trimming). The list is the resource "Misc/BannedWords",
// one word per line, read on first use; without it every word may be used.
#include <string>
#include <string_view>
#include <vector>

namespace OrvModel {

class SwearWordFilter {
 public:
  static constexpr std::string_view kResourcePath = "Misc/BannedWords";

  static bool GetUsePossibleWord(std::string_view InputText);

  // The words of a list text: one per line (LF or CRLF), spaces kept, blank lines and a
  // leading byte-order mark dropped.
  static std::vector<std::string> ParseWordList(std::string_view text);
  // Replaces the list (tests); ReloadWordList reads the resource again.
  static void SetWordList(std::vector<std::string> words);
  static void ReloadWordList();

 private:
  static const std::vector<std::string>& SwearWordFilterList();
};

}  // namespace OrvModel
