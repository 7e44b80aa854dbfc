#include "battle/treasure/treasure_popup.h"

#include <array>
#include <cmath>

#include "data/common_header.h"
#include "data/data_manager.h"
#include "engine/core/random.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/remap.h"
#include "framework/popup/popup_manager.h"
#include "framework/text/text_manager.h"
#include "framework/util/util.h"

using namespace DefineEnum;

namespace battle {

namespace {

// The hint's stats in list order, with their name keys.
constexpr std::array<HeroStatType, 6> kHintStats{HeroStatType::Att, HeroStatType::SwordAtt, HeroStatType::Hp,
                                                 HeroStatType::Def, HeroStatType::CtPower,  HeroStatType::Heal};
constexpr std::array<const char*, 6> kStatNameKeys{"Common_CharacterStat_Att",      "Common_CharacterStat_FairyAttack",
                                                   "Common_CharacterStat_Hp",       "Common_CharacterStat_Def",
                                                   "Common_CharacterStat_Critical", "Common_CharacterStat_FairyHeal"};

// Where the piles are thrown from, in design units; their lanes are 1 to 5.
constexpr engine::Vec3 kPileOrigin{250, 1000, 0};
constexpr int kFirstLane = 1, kLastLane = 5;
constexpr float kCollectDelay = 2.f;

std::string Text(const std::string& key) {
  OrvTextLanguage::TextManager* tm = OrvTextLanguage::TextManager::instance();
  return tm ? tm->GetText(key) : std::string();
}

void SetText(const TreasurePopup::LabelRef& label, const std::string& text) {
  if (engine::ui::Label* l = label.get()) l->SetText(text);
}

void Show(const TreasurePopup::ObjectRef& obj, bool shown) {
  if (engine::GameObject* g = obj.get()) g->SetActive(shown);
}

// trunc(factor x G x share) in single precision, as the choices pay it.
int32_t Share(float factor, int32_t g, float share) {
  return static_cast<int32_t>(std::trunc(factor * static_cast<float>(g) * share));
}

}  // namespace

void TreasurePopup::InitializePopup() {
  m_MeObject = engine::MakeHandle(gameObject());
  DM = DataManager::instance();
  StringB.clear();
  SetAppearAnimationType(PopupAnimationType::Scale2);
  UpgradeObjectList.clear();
  if (!DM) return;
  DM->GameLoseTreasureBoxFlag = false;
  if (!goldFlag) return;

  SetText(TitleLabel, Text("TreasurePopup_GoldTitle"));
  for (const ObjectRef* b : {&MagicStoneButton, &GetButton, &ADButton}) Show(*b, true);
  const bool stonesShort = DM->m_nMagicStone < CommonHeader::TreasureMagicStoneOpenCost;
  Show(GetButton2, stonesShort);
  Show(ADButton2, stonesShort);
  if (stonesShort) {
    for (const ObjectRef* b : {&MagicStoneButton, &GetButton, &ADButton}) Show(*b, false);
    SetText(GetButton2Label, Text("TreasurePopup_ButtonText1"));
    SetText(AdButton2Label, Text("TreasurePopup_ButtonText2"));
  } else {
    SetText(MagicStoneButtonLabel, Text("TreasurePopup_ButtonText3"));
    SetText(GetButtonLabel, Text("TreasurePopup_ButtonText1"));
    SetText(ADButtonLabel, Text("TreasurePopup_ButtonText2"));
  }

  const int32_t g = DM->m_nWaveInMaxGoldCount;
  const std::string gold = std::to_string(g);
  SetText(GoldLabel, Text("TreasurePopup_GetPossibleGold"));
  SetText(GoldGoldLabel, gold);
  SetText(AdAfterLabel, Text("TreasurePopup_AdAfter"));
  SetText(AdAfterGoldLabel, gold + "[FC4E1C]*10[-]");
  SetText(MagicStoneUseLabel, Text("TreasurePopup_MagicStoneAfter"));
  SetText(MagicStoneGoldLabel, gold + "[FC4E1C]*20[-]");

  const int32_t hintGold = Share(CommonHeader::TreasureMagicAccGold, g, 1.f);
  for (HeroStatType stat : kHintStats) UpObjectAdd(DM->GetHowManyStatUpgradeToGold(stat, hintGold));
  SetText(UpgradeLabel, "");
  setUpgrade(1);
  setUpgrade(0);

  if (OrvTextLanguage::TextManager* tm = OrvTextLanguage::TextManager::instance())
    for (const LabelRef* label :
         {&AdAfterLabel, &GoldLabel, &AdAfterGoldLabel, &GoldGoldLabel, &MagicStoneUseLabel, &MagicStoneGoldLabel,
          &TitleLabel, &UpgradeLabel, &MagicStoneButtonLabel, &GetButtonLabel, &ADButtonLabel, &GetButton2Label,
          &AdButton2Label, &AdAfterMagicLabel, &MagicLabel})
      if (engine::ui::Label* l = label->get()) tm->SetFont(l);
}

void TreasurePopup::UpObjectAdd(int32_t count) { UpgradeObjectList.push_back({count, false}); }

void TreasurePopup::setUpgrade(int32_t lineflag) {
  int best = -1;
  for (size_t i = 0; i < UpgradeObjectList.size(); ++i)
    if (!UpgradeObjectList[i].use && (best < 0 || UpgradeObjectList[i].Count > UpgradeObjectList[best].Count))
      best = static_cast<int>(i);
  if (best < 0 || best >= static_cast<int>(kStatNameKeys.size())) return;
  UpgrageObject& line = UpgradeObjectList[static_cast<size_t>(best)];
  line.use = true;
  StringB += "[000000]" + Text(kStatNameKeys[static_cast<size_t>(best)]) + " " + Text("Common_Upgrade") +
             " [-][FC4E1C]" + std::to_string(line.Count) + Text("TreasurePopup_UpgradePossible1") + "[-][000000]" +
             Text("TreasurePopup_UpgradePossible2");
  if (lineflag == 1) {
    StringB += "\nor\n[-]";
    return;
  }
  StringB += "[-]";
  SetText(UpgradeLabel, StringB);
}

bool TreasurePopup::TakeChoice() {
  if (m_bPaid || isClosing()) return false;
  m_bPaid = true;
  for (const ObjectRef* b : {&MagicStoneButton, &GetButton, &ADButton, &GetButton2, &ADButton2})
    if (engine::GameObject* g = b->get())
      for (engine::ui::Button* button : g->GetComponentsInChildren<engine::ui::Button>(true))
        button->SetIsEnabled(false);
  return true;
}

void TreasurePopup::ThrowPiles(int32_t piles, int32_t gold) {
  const engine::Vec3 at = Util::UserToWorldPosition(kPileOrigin);
  for (int32_t i = 0; i < piles; ++i)
    DM->TreasureCreateCoin(at.x, at.y, 0.f, gold, engine::Random::Range(kFirstLane, kLastLane + 1), false);
  DM->CoinFastGetAll(kCollectDelay);
}

void TreasurePopup::ResumeAndClose() {
  if (DM) DM->GamePause(false);
  ClosePopup();
}

void TreasurePopup::GetButtonClick() {
  if (!DM || !TakeChoice()) return;
  if (goldFlag) ThrowPiles(2, DM->m_nWaveInMaxGoldCount / 2);
  ResumeAndClose();
}

void TreasurePopup::AdButtonClick() {
  if (!DM || m_bPaid || isClosing()) return;
  const auto ads = DM->PlatformPorts.ads.lock();
  if (!ads) {
    OnAdsShowResultCallBack(false);
    return;
  }
  // A view that ends after the window has gone pays nothing.
  ads->ShowAd([h = engine::MakeHandle(this)](bool finished) {
    if (TreasurePopup* popup = h.get()) popup->OnAdsShowResultCallBack(finished);
  });
}

void TreasurePopup::OnAdsShowResultCallBack(bool finished) {
  if (!DM) return;
  if (!finished) {
    // The window stays open and the battle paused: another choice can still be made.
    if (OrvPopup::PopupManager* pm = OrvPopup::PopupManager::instance())
      pm->CreateTextPopup(Text("ADFail"), PopupAddType::Overlap);
    return;
  }
  if (!TakeChoice()) return;
  DM->UpAddAchievementCount(AchievementConditionType::WatchAD);
  if (goldFlag) ThrowPiles(4, Share(CommonHeader::TreasureAccGold, DM->m_nWaveInMaxGoldCount, 0.25f));
  ResumeAndClose();
}

void TreasurePopup::MagicStoneClick() {
  if (!DM || m_bPaid || isClosing()) return;
  // The stones may have been spent since the window opened: the store is offered instead.
  if (DM->m_nMagicStone < CommonHeader::TreasureMagicStoneOpenCost) {
    if (OrvPopup::PopupManager* pm = OrvPopup::PopupManager::instance())
      pm->CreatePopup(PopupType::GotoStorePopup, PopupAddType::Overlap);
    return;
  }
  TakeChoice();
  DM->UseMagicStone(CommonHeader::TreasureMagicStoneOpenCost);
  ThrowPiles(4, Share(CommonHeader::TreasureMagicAccGold, DM->m_nWaveInMaxGoldCount, 0.25f));
  ResumeAndClose();
}

void TreasurePopup::RemapReferences(const engine::CloneMap& map) {
  PopupBase::RemapReferences(map);
  for (LabelRef* label :
       {&TitleLabel, &GoldLabel, &GoldGoldLabel, &AdAfterLabel, &AdAfterGoldLabel, &MagicStoneUseLabel,
        &MagicStoneGoldLabel, &UpgradeLabel, &MagicStoneButtonLabel, &GetButtonLabel, &ADButtonLabel, &GetButton2Label,
        &AdButton2Label, &AdAfterMagicLabel, &MagicLabel})
    engine::templates::Remap(*label, map);
  for (ObjectRef* b : {&MagicStoneButton, &GetButton, &ADButton, &GetButton2, &ADButton2})
    engine::templates::Remap(*b, map);
}

}  // namespace battle

using battle::TreasurePopup;

QB_REGISTER_COMPONENT(TreasurePopup) {
  r.Inherit<OrvPopup::PopupBase>();
  for (const auto& [name, field] :
       {std::pair{"TitleLabel", &TreasurePopup::TitleLabel}, std::pair{"GoldLabel", &TreasurePopup::GoldLabel},
        std::pair{"GoldGoldLabel", &TreasurePopup::GoldGoldLabel},
        std::pair{"AdAfterLabel", &TreasurePopup::AdAfterLabel},
        std::pair{"AdAfterGoldLabel", &TreasurePopup::AdAfterGoldLabel},
        std::pair{"MagicStoneUseLabel", &TreasurePopup::MagicStoneUseLabel},
        std::pair{"MagicStoneGoldLabel", &TreasurePopup::MagicStoneGoldLabel},
        std::pair{"UpgradeLabel", &TreasurePopup::UpgradeLabel},
        std::pair{"MagicStoneButtonLabel", &TreasurePopup::MagicStoneButtonLabel},
        std::pair{"GetButtonLabel", &TreasurePopup::GetButtonLabel},
        std::pair{"ADButtonLabel", &TreasurePopup::ADButtonLabel},
        std::pair{"GetButton2Label", &TreasurePopup::GetButton2Label},
        std::pair{"AdButton2Label", &TreasurePopup::AdButton2Label},
        std::pair{"AdAfterMagicLabel", &TreasurePopup::AdAfterMagicLabel},
        std::pair{"MagicLabel", &TreasurePopup::MagicLabel}})
    r.Field(name, field);
  for (const auto& [name, field] :
       {std::pair{"MagicStoneButton", &TreasurePopup::MagicStoneButton},
        std::pair{"GetButton", &TreasurePopup::GetButton}, std::pair{"ADButton", &TreasurePopup::ADButton},
        std::pair{"GetButton2", &TreasurePopup::GetButton2}, std::pair{"ADButton2", &TreasurePopup::ADButton2}})
    r.Field(name, field);
  r.Field("goldFlag", &TreasurePopup::goldFlag);
  r.Method("GetButtonClick", &TreasurePopup::GetButtonClick);
  r.Method("AdButtonClick", &TreasurePopup::AdButtonClick);
  r.Method("MagicStoneClick", &TreasurePopup::MagicStoneClick);
}
