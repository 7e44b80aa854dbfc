#pragma once
// GamblePopup: the window shared by the two store gambles paid with magic stones. The store
// creates it (Overlap) and calls GambleMaterial at once: the prize is drawn and credited
// there, before anything moves. A slot-machine reel then spins up and down for 240 rendered
// frames and stops with the drawn kind where icon 0 stood, the amount's digits spin one after
// another on frame time (units first, one second each) and the result line shows. Get closes
// only after that; the back key closes at any time, the prize being credited already.
// EquipmentMaterialPopup and RuneBuyPopup differ only in their GambleRules.
#include <cstdint>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "engine/templates/component_registry.h"
#include "framework/popup/popup_base.h"
#include "popups/gamble/gamble_rules.h"

namespace popups {

class GamblePopup : public OrvPopup::PopupBase {
 public:
  enum class GambleState : int32_t { Start = 0, Rotate = 1, End = 2 };
  static constexpr int kEaseSteps = 120;  // frames of each half of the reel
  static constexpr int kDigitCount = 6;

  engine::Handle<engine::ui::Sprite> EquipBackgroundSprite;
  engine::Handle<engine::ui::Label> GetLabel;
  engine::Handle<engine::ui::Label> GetButtonLabel;
  std::vector<engine::Handle<engine::ui::Sprite>> EquipmentMaterialSprites;
  std::vector<engine::Handle<engine::GameObject>> EquipmentMaterialsTransform;
  std::vector<engine::Handle<engine::ui::Label>> MaterialCountLabel;  // [0] units .. [5] hundred-thousands
  engine::Handle<engine::ui::Panel> CellPanel;
  int32_t materialRandomSeed = 0;
  std::vector<float> PercentList;
  float fFixHeight = 0;
  GambleState state = GambleState::Start;
  int32_t nResultCount = 0;
  bool ingFlag = false;

  void InitializePopup() override;
  void CreateInit() override;
  void StartPopup() override;
  // Draws, credits, lays out the reel and starts it; only the first call does anything.
  bool GambleMaterial() override;
  // The Get button: closes once the result shows.
  void GetMaterial();

  // The easing table for a distance D > 0: entry n = D^(n/120) / D, n = 0..119.
  void ListInitialize(float distance);
  const GambleRules& Rules() const { return *m_rules; }

  void RemapReferences(const engine::CloneMap& map) override;

  // The fields and the Get handler for a concrete gamble's registration.
  template <class T>
  static void Describe(engine::templates::TypeBuilder<T>& r) {
    r.template Inherit<OrvPopup::PopupBase>();
    r.Field("EquipBackgroundSprite", &GamblePopup::EquipBackgroundSprite);
    r.Field("GetLabel", &GamblePopup::GetLabel);
    r.Field("GetButtonLabel", &GamblePopup::GetButtonLabel);
    r.Field("EquipmentMaterialSprites", &GamblePopup::EquipmentMaterialSprites);
    r.Field("EquipmentMaterialsTransform", &GamblePopup::EquipmentMaterialsTransform);
    r.Field("MaterialCountLabel", &GamblePopup::MaterialCountLabel);
    r.Field("CellPanel", &GamblePopup::CellPanel);
    r.Method("GetMaterial", &GamblePopup::GetMaterial);
  }

 protected:
  explicit GamblePopup(const GambleRules& rules) : m_rules(&rules) {}

 private:
  engine::Routine EquipmentMaterialRoulette(int32_t iconCount, int32_t kind);
  // Puts icon i at (0, y); at y >= h its offset drops by a strip's length, so that it comes
  // back in at the bottom from the next frame on.
  void PlaceIcon(size_t i, float y, float& offset);
  void CounRoulette();
  engine::Routine RandomSelectCount(size_t digitIndex, int32_t digit, float delay);
  engine::Routine EndGetLabelSetting(float wait);
  void ShowResult();

  const GambleRules* m_rules;
  bool m_bStarted = false;
};

}  // namespace popups
