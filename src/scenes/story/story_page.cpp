#include "scenes/story/story_page.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/templates/component_registry.h"
#include "engine/ui/label.h"
#include "framework/text/text_manager.h"
#include "scenes/find_in_tree.h"

namespace scenes {

namespace {

constexpr StoryTextPart K(std::string_view key) { return {true, key}; }
constexpr StoryTextPart W(std::string_view words) { return {false, words}; }

using PageTable = std::vector<std::pair<std::string_view, std::vector<StoryPageLabel>>>;

// Labels and texts page by page. Several keys serve more than one label or page; a few
// labels are words of their own ("!!!", "What?"), and some join texts with them.
const PageTable& Table() {
  static const PageTable table = {
      {"Story1",
       {{"Label1", {K(/*text-key*/ "StoryPopup_Prologue1")}},
        {"Label2", {K(/*text-key*/ "StoryPopup_Prologue2")}},
        {"Label3", {K(/*text-key*/ "StoryPopup_Prologue3")}},
        {"Label4", {W("!!!")}},
        {"Label5", {K(/*text-key*/ "StoryPopup_Prologue4")}}}},
      {"Story2",
       {{"Label1", {K(/*text-key*/ "StoryPopup_Prologue5")}},
        {"Label2", {K(/*text-key*/ "StoryPopup_Prologue7")}},
        {"Label3", {K(/*text-key*/ "StoryPopup_Prologue6")}},
        {"Label4", {K(/*text-key*/ "StoryPopup_Prologue8")}},
        {"Label5", {K(/*text-key*/ "StoryPopup_Prologue9")}},
        {"Label6", {K(/*text-key*/ "StoryPopup_Prologue10")}}}},
      {"Story2_1",
       {{"Label1", {K(/*text-key*/ "StoryPopup_Story2_1_1")}},
        {"Label2", {K(/*text-key*/ "StoryPopup_Story2_1_2")}},
        {"Label3", {K(/*text-key*/ "StoryPopup_Story2_1_2")}},
        {"Label4", {K(/*text-key*/ "StoryPopup_Story2_1_3")}},
        {"Label5", {K(/*text-key*/ "StoryPopup_Story2_1_4")}},
        {"Label6", {K(/*text-key*/ "StoryPopup_Story2_1_5")}}}},
      {"Story2_2",
       {{"Label1", {K(/*text-key*/ "StoryPopup_Story2_2_1")}},
        {"Label2", {K(/*text-key*/ "StoryPopup_Story2_2_2")}},
        {"Label3", {K(/*text-key*/ "StoryPopup_Story2_2_3")}},
        {"Label4", {K(/*text-key*/ "StoryPopup_Story2_2_4")}},
        {"Label5", {K(/*text-key*/ "StoryPopup_Story2_2_5")}},
        {"Label6", {K(/*text-key*/ "StoryPopup_Story2_2_6")}},
        {"Label7", {K(/*text-key*/ "StoryPopup_Story2_2_7")}},
        {"Label8", {W("???")}}}},
      {"Story3",
       {{"Label1", {K(/*text-key*/ "StoryPopup_Story1_1")}},
        {"Label2", {K(/*text-key*/ "StoryPopup_Story1_2")}},
        {"Label3", {K(/*text-key*/ "StoryPopup_Prologue10")}},
        {"Label4", {K(/*text-key*/ "StoryPopup_Story1_3")}},
        {"Label5", {K(/*text-key*/ "StoryPopup_Story1_4")}},
        {"Label6", {K(/*text-key*/ "StoryPopup_Story1_5")}}}},
      {"Story3_1",
       {{"Label1", {K(/*text-key*/ "StoryPopup_Story3_1_1")}},
        {"Label2", {K(/*text-key*/ "StoryPopup_Story2_1_3")}},
        {"Label3", {K(/*text-key*/ "StoryPopup_Story3_1_2")}},
        {"Label4", {K(/*text-key*/ "StoryPopup_Story3_1_3")}},
        {"Label5", {K(/*text-key*/ "StoryPopup_Story3_1_4")}},
        {"Label6", {K(/*text-key*/ "StoryPopup_Story3_1_5")}}}},
      {"Story3_2",
       {{"Label1", {K(/*text-key*/ "StoryPopup_Story3_2_1")}},
        {"Label2", {K(/*text-key*/ "StoryPopup_Story3_2_2"), W("\n"), K(/*text-key*/ "StoryPopup_Story3_2_3")}},
        {"Label2_1", {K(/*text-key*/ "StoryPopup_Story3_2_3")}},
        {"Label2_2", {K(/*text-key*/ "StoryPopup_Story3_2_3")}},
        {"Label3", {K(/*text-key*/ "StoryPopup_Story2_1_3")}},
        {"Label4", {K(/*text-key*/ "StoryPopup_Story3_2_4")}},
        {"Label5", {K(/*text-key*/ "StoryPopup_Story3_2_5")}},
        {"Label6", {K(/*text-key*/ "StoryPopup_Story3_2_6")}},
        {"Label7", {K(/*text-key*/ "StoryPopup_Story3_2_7")}},
        {"Label8", {K(/*text-key*/ "StoryPopup_Story3_2_8")}}}},
      {"Story4",
       {{"Label1", {K(/*text-key*/ "StoryPopup_Story2_1")}},
        {"Label2", {K(/*text-key*/ "StoryPopup_Story1_5")}},
        {"Label3", {K(/*text-key*/ "StoryPopup_Story2_2")}},
        {"Label4", {K(/*text-key*/ "StoryPopup_Story2_3")}},
        {"Label5", {K(/*text-key*/ "StoryPopup_Story2_4")}},
        {"Label6", {K(/*text-key*/ "StoryPopup_Story2_5")}}}},
      {"Story4_1",
       {{"Label1", {K(/*text-key*/ "StoryPopup_Story4_1_1")}},
        {"Label2", {K(/*text-key*/ "StoryPopup_Story4_1_2")}},
        {"Label3", {K(/*text-key*/ "StoryPopup_Story4_1_1")}},
        {"Label4", {K(/*text-key*/ "StoryPopup_Story4_1_3")}},
        {"Label5", {K(/*text-key*/ "StoryPopup_Story4_1_4")}}}},
      {"Story4_2",
       {{"Label1", {K(/*text-key*/ "StoryPopup_Story4_2_1")}},
        {"Label2", {K(/*text-key*/ "StoryPopup_Prologue10")}},
        {"Label3", {W("!?$%")}},
        {"Label4", {K(/*text-key*/ "StoryPopup_Story4_2_3")}},
        {"Label5", {K(/*text-key*/ "StoryPopup_Story4_2_2")}},
        {"Label6", {K(/*text-key*/ "StoryPopup_Story4_2_4")}}}},
      {"Story5",
       {{"Label1", {K(/*text-key*/ "StoryPopup_Story5_1")}},
        {"Label2", {K(/*text-key*/ "StoryPopup_Story5_2")}},
        {"Label3", {K(/*text-key*/ "StoryPopup_Story5_3")}},
        {"Label4", {K(/*text-key*/ "StoryPopup_Story5_4")}},
        {"Label5", {K(/*text-key*/ "StoryPopup_Story5_5")}},
        {"Label6", {K(/*text-key*/ "StoryPopup_Story5_6")}}}},
      {"Story5_1",
       {{"Label1", {K(/*text-key*/ "StoryPopup_Story5_1_2")}},
        {"Label2", {K(/*text-key*/ "StoryPopup_Story5_1_1")}},
        {"Label3", {K(/*text-key*/ "StoryPopup_Story5_1_3")}},
        {"Label4", {K(/*text-key*/ "StoryPopup_Story5_1_4")}},
        {"Label5", {K(/*text-key*/ "StoryPopup_Story5_1_5")}},
        {"Label6", {K(/*text-key*/ "StoryPopup_Story5_1_6")}},
        {"Label7", {K(/*text-key*/ "StoryPopup_Prologue10"), W("?")}}}},
      {"Story5_2",
       {{"Label1", {K(/*text-key*/ "StoryPopup_Story5_2_2")}},
        {"Label2", {K(/*text-key*/ "StoryPopup_Story5_2_1")}},
        {"Label3", {K(/*text-key*/ "StoryPopup_Story5_2_3")}},
        {"Label4", {K(/*text-key*/ "StoryPopup_Story5_2_4")}},
        {"Label5", {K(/*text-key*/ "StoryPopup_Story5_2_5")}},
        {"Label6", {K(/*text-key*/ "StoryPopup_Story5_2_6")}},
        {"Label7", {K(/*text-key*/ "StoryPopup_Prologue10")}}}},
      {"Story6_1",
       {{"Label1", {K(/*text-key*/ "StoryPopup_Story6_1_1")}},
        {"Label2", {K(/*text-key*/ "StoryPopup_Story6_1_2")}},
        {"Label3", {K(/*text-key*/ "StoryPopup_Story6_1_3")}},
        {"Label4", {K(/*text-key*/ "StoryPopup_Story6_1_4")}},
        {"Label5", {K(/*text-key*/ "StoryPopup_Prologue10")}},
        {"Label6", {K(/*text-key*/ "StoryPopup_Story6_1_5")}},
        {"Label7", {K(/*text-key*/ "StoryPopup_Story6_1_6")}},
        {"Label8", {K(/*text-key*/ "StoryPopup_Story6_1_7")}}}},
      {"Story6_2",
       {{"Label1", {K(/*text-key*/ "StoryPopup_Story6_2_1")}},
        {"Label2", {K(/*text-key*/ "StoryPopup_Story6_2_2")}},
        {"Label3", {K(/*text-key*/ "StoryPopup_Story6_2_3")}},
        {"Label4", {K(/*text-key*/ "StoryPopup_Story6_2_5")}},
        {"Label5", {K(/*text-key*/ "StoryPopup_Story6_2_6")}}}},
      {"Story7_1",
       {{"Label1", {K(/*text-key*/ "StoryPopup_Story7_1_1")}},
        {"Label2", {K(/*text-key*/ "StoryPopup_Story7_1_2")}},
        {"Label3", {K(/*text-key*/ "StoryPopup_Story7_1_4")}},
        {"Label3_1", {K(/*text-key*/ "StoryPopup_Story7_1_3")}},
        {"Label4", {K(/*text-key*/ "StoryPopup_Story7_1_5")}}}},
      {"Story7_2",
       {{"Label1", {K(/*text-key*/ "StoryPopup_Story7_2_1")}},
        {"Label2", {W("...")}},
        {"Label3", {W("...")}},
        {"Label4", {K(/*text-key*/ "StoryPopup_Story7_2_2")}},
        {"Label5", {K(/*text-key*/ "StoryPopup_Story7_2_3")}},
        {"Label6", {K(/*text-key*/ "StoryPopup_Story7_2_4")}},
        {"Label7", {K(/*text-key*/ "StoryPopup_Story7_2_5")}},
        {"Label8", {K(/*text-key*/ "StoryPopup_Story7_2_6")}},
        {"Label9", {K(/*text-key*/ "StoryPopup_Story7_2_7")}}}},
      {"Story8_1",
       {{"Label1", {K(/*text-key*/ "StoryPopup_Story8_1_1")}},
        {"Label2", {K(/*text-key*/ "StoryPopup_Story8_1_2")}},
        {"Label3", {K(/*text-key*/ "StoryPopup_Story8_1_3")}},
        {"Label4", {K(/*text-key*/ "StoryPopup_Story8_1_4")}},
        {"Label5", {K(/*text-key*/ "StoryPopup_Story8_1_5")}},
        {"Label6", {K(/*text-key*/ "StoryPopup_Story8_1_6")}},
        {"Label7", {K(/*text-key*/ "StoryPopup_Story8_1_7")}},
        {"Label8", {K(/*text-key*/ "StoryPopup_Story8_1_8")}},
        {"Label9", {K(/*text-key*/ "StoryPopup_Story8_1_9")}}}},
      {"Story8_2",
       {{"Label1", {K(/*text-key*/ "StoryPopup_Story8_2_1")}},
        {"Label2", {K(/*text-key*/ "StoryPopup_Story8_2_2")}},
        {"Label3", {K(/*text-key*/ "StoryPopup_Prologue10")}},
        {"Label4", {K(/*text-key*/ "StoryPopup_Prologue10")}},
        {"Label5",
         {K(/*text-key*/ "StoryPopup_Prologue10"), W("\n("), K(/*text-key*/ "StoryPopup_Story8_2_3"), W(")")}},
        {"Label6", {W("What?")}},
        {"Label7", {K(/*text-key*/ "StoryPopup_Story8_2_4")}},
        {"Label8", {K(/*text-key*/ "StoryPopup_Story8_2_5")}},
        {"Label9", {K(/*text-key*/ "StoryPopup_Story8_2_6")}}}},
      {"Story9_1",
       {{"Label1", {K(/*text-key*/ "StoryPopup_Story9_1_1")}},
        {"Label2", {K(/*text-key*/ "StoryPopup_Story9_1_1_1")}},
        {"Label3", {K(/*text-key*/ "StoryPopup_Story9_1_2")}},
        {"Label4", {K(/*text-key*/ "StoryPopup_Story9_1_3")}},
        {"Label5",
         {K(/*text-key*/ "StoryPopup_Prologue10"), W("\n("), K(/*text-key*/ "StoryPopup_Story9_1_4"), W(")")}},
        {"Label6", {K(/*text-key*/ "StoryPopup_Story9_1_5")}},
        {"Label7", {K(/*text-key*/ "StoryPopup_Story9_1_6")}},
        {"Label8", {K(/*text-key*/ "StoryPopup_Story9_1_7")}},
        {"Label9", {K(/*text-key*/ "StoryPopup_Story9_1_8")}},
        {"Label10", {K(/*text-key*/ "StoryPopup_Story9_1_9")}},
        {"Label11", {K(/*text-key*/ "StoryPopup_Story9_1_10")}},
        {"Label12", {K(/*text-key*/ "StoryPopup_Story9_1_11")}},
        {"Label13", {K(/*text-key*/ "StoryPopup_Story9_1_12")}},
        {"Label14", {K(/*text-key*/ "StoryPopup_Story9_1_13")}}}},
      {"Story9_2",
       {{"Label1", {K(/*text-key*/ "StoryPopup_Story9_2_1")}},
        {"Label2", {K(/*text-key*/ "StoryPopup_Prologue10")}},
        {"Label3", {K(/*text-key*/ "StoryPopup_Story9_2_3")}},
        {"Label4", {K(/*text-key*/ "StoryPopup_Story9_2_2")}},
        {"Label5", {K(/*text-key*/ "StoryPopup_Story9_2_4")}},
        {"Label6", {K(/*text-key*/ "StoryPopup_Story9_2_5")}},
        {"Label7", {W("...?")}},
        {"Label8", {K(/*text-key*/ "StoryPopup_Story9_2_7")}},
        {"Label9", {K(/*text-key*/ "StoryPopup_Story9_2_6")}},
        {"Label10", {K(/*text-key*/ "StoryPopup_Story9_2_8")}}}},
      {"Story10_1",
       {{"Label1", {K(/*text-key*/ "StoryPopup_Story10_1_1")}},
        {"Label2", {K(/*text-key*/ "StoryPopup_Prologue10")}},
        {"Label3", {K(/*text-key*/ "StoryPopup_Story6_2_5")}},
        {"Label4", {K(/*text-key*/ "StoryPopup_Prologue10")}},
        {"Label5", {K(/*text-key*/ "StoryPopup_Story10_1_2")}},
        {"Label6", {K(/*text-key*/ "StoryPopup_Story10_1_3")}},
        {"Label7", {K(/*text-key*/ "StoryPopup_Story2_2_1")}},
        {"Label8", {K(/*text-key*/ "StoryPopup_Story10_1_4")}}}},
      {"Story10_2",
       {{"Label1", {K(/*text-key*/ "StoryPopup_Story10_2_1")}},
        {"Label2", {K(/*text-key*/ "StoryPopup_Story10_2_2")}},
        {"Label3", {K(/*text-key*/ "StoryPopup_Story10_2_3")}}}},
      {"ending_1",
       {{"Label1", {K(/*text-key*/ "StoryPopup_Ending1_1")}},
        {"Label2", {W("!!!")}},
        {"Label3", {K(/*text-key*/ "StoryPopup_Ending1_2")}},
        {"Label4", {K(/*text-key*/ "StoryPopup_Ending1_3")}},
        {"Label5", {K(/*text-key*/ "StoryPopup_Ending1_4")}},
        {"Label6", {W("!!?")}},
        {"Label7", {K(/*text-key*/ "StoryPopup_Ending1_5")}}}},
      {"ending_2",
       {{"Label1", {K(/*text-key*/ "StoryPopup_Ending2_1")}},
        {"Label2", {K(/*text-key*/ "StoryPopup_Ending2_2")}},
        {"Label3", {K(/*text-key*/ "StoryPopup_Story3_1_3")}},
        {"Label4", {K(/*text-key*/ "StoryPopup_Prologue10")}},
        {"Label6", {K(/*text-key*/ "StoryPopup_Ending2_3")}},
        {"Label7", {K(/*text-key*/ "StoryPopup_Ending2_4")}},
        {"Label8", {K(/*text-key*/ "StoryPopup_Ending2_5")}},
        {"Label9", {K(/*text-key*/ "StoryPopup_Ending2_6")}}}},
      {"ending_3",
       {{"Label1", {K(/*text-key*/ "StoryPopup_Prologue10")}},
        {"Label2", {K(/*text-key*/ "StoryPopup_Ending3_1")}},
        {"Label3", {K(/*text-key*/ "StoryPopup_Ending3_2")}},
        {"Label4", {K(/*text-key*/ "StoryPopup_Ending3_3")}},
        {"Label5", {K(/*text-key*/ "StoryPopup_Ending3_4")}},
        {"Label6", {K(/*text-key*/ "StoryPopup_Ending3_5")}},
        {"Label7", {K(/*text-key*/ "StoryPopup_Ending3_6")}},
        {"Label8", {K(/*text-key*/ "StoryPopup_Ending3_7")}}}},
      {"ending_4",
       {{"Label1", {K(/*text-key*/ "StoryPopup_Ending4_1")}},
        {"Label2", {K(/*text-key*/ "StoryPopup_Ending4_2")}},
        {"Label3", {K(/*text-key*/ "StoryPopup_Ending4_3")}},
        {"Label5", {K(/*text-key*/ "StoryPopup_Ending4_4")}},
        {"Label6", {K(/*text-key*/ "StoryPopup_Ending4_5")}},
        {"Label7", {K(/*text-key*/ "StoryPopup_Ending4_6")}},
        {"Label8", {K(/*text-key*/ "StoryPopup_Ending4_7")}}}},
      {"ending_5",
       {{"Label1", {K(/*text-key*/ "StoryPopup_Ending5_1")}},
        {"Label2", {K(/*text-key*/ "StoryPopup_Ending5_2")}},
        {"Label3", {K(/*text-key*/ "StoryPopup_Ending5_3")}},
        {"Label4", {K(/*text-key*/ "StoryPopup_Ending5_4")}},
        {"Label5", {K(/*text-key*/ "StoryPopup_Ending5_5")}}}},
      {"ending_6",
       {{"Label1", {K(/*text-key*/ "StoryPopup_Ending6_1")}},
        {"Label2", {K(/*text-key*/ "StoryPopup_Ending6_2")}},
        {"Label3", {K(/*text-key*/ "StoryPopup_Ending6_3")}}}},
  };
  return table;
}

}  // namespace

const std::vector<StoryPageLabel>& StoryPageLabels(std::string_view page) {
  static const std::vector<StoryPageLabel> none;
  for (const auto& [name, labels] : Table())
    if (name == page) return labels;
  return none;
}

const std::vector<std::string_view>& StoryPageNames() {
  static const std::vector<std::string_view> names = [] {
    std::vector<std::string_view> out;
    for (const auto& entry : Table()) out.push_back(entry.first);
    return out;
  }();
  return names;
}

std::string StoryLabelText(const StoryPageLabel& entry, const std::function<std::string(const std::string&)>& lookup) {
  std::string text;
  for (const StoryTextPart& part : entry.parts)
    text += part.isKey ? lookup(std::string(part.value)) : std::string(part.value);
  return text;
}

}  // namespace scenes

void StoryPage::Start() {
  OrvTextLanguage::TextManager* texts = OrvTextLanguage::TextManager::instance();
  const auto& labels = scenes::StoryPageLabels(Page);
  if (labels.empty()) engine::log::Warning("story page \"" + Page + "\" has no labels in the page table");
  for (const scenes::StoryPageLabel& entry : labels) {
    engine::GameObject* node = scenes::FindInTree(gameObject(), entry.label);
    auto* label = node ? node->GetComponent<engine::ui::Label>() : nullptr;
    if (!label) {
      engine::log::Warning("story page \"" + Page + "\" lacks its label " + std::string(entry.label));
      continue;
    }
    label->SetText(scenes::StoryLabelText(
        entry, [texts](const std::string& key) { return texts ? texts->GetText(key) : std::string(); }));
    if (texts) texts->SetFont(label);
  }
}

QB_REGISTER_COMPONENT(StoryPage) { r.Field("Page", &StoryPage::Page); }
