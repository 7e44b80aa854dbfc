#include "framework/filter/swear_word_filter.h"

#include <algorithm>
#include <optional>

#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace OrvModel {

namespace {

std::optional<std::vector<std::string>>& Storage() {
  static std::optional<std::vector<std::string>> words;
  return words;
}

std::vector<std::string> LoadFromResource() {
  const auto text = engine::Resources::LoadText(SwearWordFilter::kResourcePath);
  if (!text) {
    engine::log::Warning("banned word list not found; every word is allowed");
    return {};
  }
  return SwearWordFilter::ParseWordList(*text);
}

}  // namespace

std::vector<std::string> SwearWordFilter::ParseWordList(std::string_view text) {
  constexpr std::string_view kBom = "\xEF\xBB\xBF";
  if (text.substr(0, kBom.size()) == kBom) text.remove_prefix(kBom.size());
  std::vector<std::string> words;
  while (!text.empty()) {
    const size_t eol = text.find('\n');
    std::string_view line = text.substr(0, eol);
    text.remove_prefix(eol == std::string_view::npos ? text.size() : eol + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (!line.empty()) words.emplace_back(line);
  }
  return words;
}

void SwearWordFilter::SetWordList(std::vector<std::string> words) { Storage() = std::move(words); }

void SwearWordFilter::ReloadWordList() { Storage() = LoadFromResource(); }

const std::vector<std::string>& SwearWordFilter::SwearWordFilterList() {
  auto& words = Storage();
  if (!words) words = LoadFromResource();
  return *words;
}

bool SwearWordFilter::GetUsePossibleWord(std::string_view InputText) {
  const auto& list = SwearWordFilterList();
  return std::find(list.begin(), list.end(), InputText) == list.end();
}

}  // namespace OrvModel
