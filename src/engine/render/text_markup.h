#pragma once
// Inline text codes of labels: "[RRGGBB]" starts a colour, "[-]" returns to the previous
// one; "[i]"/"[/i]", "[b]"/"[/b]", "[u]"/"[/u]" style runs. Anything else in brackets is text.
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct TextRun {
  std::string text;
  Color color;
  bool italic = false;
  bool bold = false;
  bool underline = false;
};

// Splits text into runs, starting from the base colour (codes replace its RGB, keep its alpha).
std::vector<TextRun> ParseMarkup(const std::string& utf8, Color base);
// The visible text, codes removed.
std::string StripMarkup(const std::string& utf8);

}  // namespace engine
