#pragma once
// LanguageCellObject: one row of the language choice. Choosing it makes its language the
// game's for good: the language file, a save, and a restart at "Logo", which loads the
// texts of the new language. When the language file cannot be written nothing of that
// happens and the language in memory stays the one the texts are in; the player is told.
#include "data/define_enum.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

class LanguageCellObject : public engine::Component {
  QB_COMPONENT(LanguageCellObject)
 public:
  static constexpr const char* kCurrentSprite = "ui_6";
  static constexpr const char* kRestartScene = "Logo";

  engine::Handle<engine::ui::Label> LanguageLabel;
  DefineEnum::OrvCountryCode CountryCode = DefineEnum::OrvCountryCode::None;
  engine::Handle<engine::ui::Sprite> BackgroundSprite;
  engine::Handle<engine::ui::Button> Button;

  void Awake() override;
  void DataSetting(DefineEnum::OrvCountryCode code);
  void ClickButton();
  // Writes the language file from the player state; false when it cannot be written.
  bool SaveLanguageData() const;

  void RemapReferences(const engine::CloneMap& map) override;
};
