#pragma once
// Templates by resource path ("Prefab/Popup/TextPopup" -> <assets>/Prefab/Popup/TextPopup.json),
// each read and checked once per asset folder.
#include <memory>
#include <string>
#include <string_view>

#include "engine/templates/template.h"

namespace engine::templates {

class TemplateCache {
 public:
  // The template, or null when the file is missing or broken (the reason is logged at the
  // first failed call only and kept for Error).
  static std::shared_ptr<const Template> Load(std::string_view path);
  // Why the last load of path failed ("" when it did not).
  static std::string Error(std::string_view path);
  static void Clear();
};

}  // namespace engine::templates
