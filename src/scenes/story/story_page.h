#pragma once
// StoryPage: the script of one story or ending page (a template under "Prefab/Story/"). When
// the page starts it fills each of its labels from the page table and gives it the
// language's font; a page holds nothing else and lives as long as its page object.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"

namespace scenes {

// One piece of a label's text: a text-table key, or words set as they are.
struct StoryTextPart {
  bool isKey = true;
  std::string_view value;
};

struct StoryPageLabel {
  std::string_view label;  // the label's object name in the page template
  std::vector<StoryTextPart> parts;
};

// The labels of the page, in the order the page declares them; empty for an unknown page.
const std::vector<StoryPageLabel>& StoryPageLabels(std::string_view page);
// Every page the table knows, in table order.
const std::vector<std::string_view>& StoryPageNames();
// A label's text: its keys looked up, its words as they are, joined without separators.
std::string StoryLabelText(const StoryPageLabel& entry, const std::function<std::string(const std::string&)>& lookup);

}  // namespace scenes

class StoryPage : public engine::Component {
  QB_COMPONENT(StoryPage)
 public:
  void Start() override;

  // The page's name: which row of the page table fills its labels.
  std::string Page;
};
