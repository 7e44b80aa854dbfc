#include "app/open_popup.h"

#include <charconv>

#include "engine/core/object.h"
#include "framework/popup/popup_base.h"
#include "framework/popup/popup_manager.h"
#include "framework/popup/popup_paths.h"

namespace app {

std::optional<ScriptedPopup> ParseOpenPopup(std::string_view text, std::string* error) {
  const auto fail = [&](std::string why) -> std::optional<ScriptedPopup> {
    if (error) *error = std::move(why);
    return std::nullopt;
  };
  const size_t at = text.rfind('@');
  if (at == std::string_view::npos) return fail("--open-popup needs KIND@FRAME");
  const std::string_view name = text.substr(0, at), frame = text.substr(at + 1);
  ScriptedPopup p;
  const auto [end, ec] = std::from_chars(frame.data(), frame.data() + frame.size(), p.frame);
  if (ec != std::errc() || end != frame.data() + frame.size() || p.frame < 1)
    return fail("--open-popup: the frame must be a whole number from 1");
  for (int32_t v = 0; v < 64; ++v) {
    const auto type = static_cast<DefineEnum::PopupType>(v);
    if (!OrvPopup::IsKnownPopupType(type) || name != DefineEnum::PopupTypeName(type)) continue;
    p.type = type;
    return p;
  }
  return fail("--open-popup: no popup kind " + std::string(name));
}

bool OpenScriptedPopup(const ScriptedPopup& popup) {
  OrvPopup::PopupManager* pm = OrvPopup::PopupManager::instance();
  engine::GameObject* g = pm ? pm->CreatePopup(popup.type, DefineEnum::PopupAddType::Overlap) : nullptr;
  if (!g) return false;
  if (auto* base = g->GetComponent<OrvPopup::PopupBase>()) base->GambleMaterial();
  return true;
}

}  // namespace app
