#pragma once
// What the battle controller asks of the subsystems around it: the interface framework
// (popup stack, texts, sounds, busy indicator, template cache), the effects, the menu
// tabs, the tutorial and story player, and the platform services (advertising, the online
// game service, the offer wall). Each is held by the battle scene for its lifetime; until
// the real service is wired in, a recording stand-in (stand_in_services.h) takes its place.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "data/define_enum.h"
#include "data/ports/platform_services.h"
#include "data/ports/progress_ports.h"
#include "data/tables/table_load_result.h"
#include "engine/core/math.h"

namespace engine {
class GameObject;
namespace ui {
class Label;
}
namespace templates {
class Template;
}
}  // namespace engine

namespace battle {

class IPopups {
 public:
  virtual ~IPopups() = default;
  // Opens a popup; false when it was refused (busy) or has no template.
  virtual bool CreatePopup(DefineEnum::PopupType type, DefineEnum::PopupAddType add) = 0;
  virtual void CreateTextPopup(const std::string& text, DefineEnum::PopupAddType add) = 0;
  // A short notice in the toast band, never refused.
  virtual void CreateToast(const std::string& text) = 0;
  // The boss level-up notice with its two lines.
  virtual void CreateBossToast(const std::string& line1, const std::string& line2) = 0;
  // Popups on the stack (toasts not counted).
  virtual int32_t PopupOpenCount() const = 0;
  virtual bool IsActivePopup(DefineEnum::PopupType type) const = 0;
  // True when the top popup took the back key (it closes itself).
  virtual bool AndroidBackKeyPopupCheck() = 0;
  // Binds the battle scene's popup objects.
  virtual void PopupSetting() = 0;
};

class ITexts {
 public:
  virtual ~ITexts() = default;
  // The text of the key in the current language; empty for a key the table lacks.
  virtual std::string GetText(std::string_view key) const = 0;
  // The shared font unless the language is English or Korean.
  virtual void SetFont(engine::ui::Label& label) const = 0;
  // What keeps the texts from carrying a game: a damaged text table, or one with fewer
  // entries than the keys the code asks for. Ok when they can.
  virtual data::TableLoadResult CheckTextTable() { return {}; }
};

class ISounds {
 public:
  virtual ~ISounds() = default;
  virtual void Initialize() = 0;
  virtual void PlaySound(int32_t sound, bool loop, float volume, float pitch) = 0;
  virtual void PlayBGM(int32_t track) = 0;
};

class IIndicator {
 public:
  virtual ~IIndicator() = default;
  virtual void SetIndicator(bool on) = 0;
  virtual bool IsShown() const = 0;
};

// The object-template cache: the shared templates, and the monster templates of the
// current wave list keyed by the rows' monster index.
class ITemplateCache {
 public:
  virtual ~ITemplateCache() = default;
  virtual void GeneralResourceLoad() = 0;
  virtual void GameStartMonsterObjectInitialize() = 0;
  // The cached template of that monster index; null when none is cached.
  virtual std::shared_ptr<const engine::templates::Template> GetMonsterObject(int32_t monsterIndex) const = 0;
  // Caches the boss template under the boss's monster index.
  virtual void BossGameStartLoadMonsterObject(int32_t monsterIndex, const std::string& prefabName) = 0;
};

class IEffects {
 public:
  virtual ~IEffects() = default;
  virtual void EffectInitialize() = 0;
  // An effect at a local position of the battle layer.
  virtual void PlayEffect(DefineEnum::EffectType type, engine::Vec3 localPosition) = 0;
  // An interface effect on an anchor object.
  virtual void UIEffect(DefineEnum::EffectType type, engine::GameObject* anchor) = 0;
  // The icon and count of a picked-up material or rune over the hero; nothing by default.
  virtual void ItemGetHudEffect(engine::GameObject* /*hero*/, int32_t /*material*/, int32_t /*count*/) {}
  virtual void RuneGetHudEffect(engine::GameObject* /*hero*/, DefineEnum::RuneType /*type*/, int32_t /*count*/) {}
};

class IMenus {
 public:
  virtual ~IMenus() = default;
  // The story tab adds the chapter cells it lacks, up to the highest wave.
  virtual void StoryTabAddList() = 0;
  // Puts the tabs' panels over the bottom tab bar `tabs` (they slide with it) while the
  // scene is built; their lists are made once the controller has read the save.
  virtual void BuildTabPanels(engine::GameObject* tabs) { (void)tabs; }
};

class ITutorial {
 public:
  virtual ~ITutorial() = default;
  virtual void TutorialStart(DefineEnum::TutorialType type) = 0;
  virtual void TutorialEnd(DefineEnum::TutorialType type, bool rightNow) = 0;
  // The level-up step the tutorial shows next, when the player cannot afford one yet.
  virtual void SetCharacterUpgradeType(DefineEnum::TutorialType type) = 0;
  // Puts the tutorial's objects under the interface root while the battle scene is built,
  // once the display and the tab panels stand.
  virtual void BuildSceneObjects(engine::GameObject* root) { (void)root; }
};

class IStoryPlayer {
 public:
  virtual ~IStoryPlayer() = default;
  // Opens the story popup on the scenario; the popup resumes the game when the story ends.
  // False when the popup could not be opened (nothing plays, nothing resumes).
  virtual bool PlayStory(int32_t scenario) = 0;
};

// Advertising as the platform services offer it to every screen.
using IAds = data::IAdvertising;

class ISocial {
 public:
  virtual ~ISocial() = default;
  // Reported while signed in; an empty id reports nothing.
  virtual void SetLeaderBoardScore(const std::string& leaderboard, int64_t score) = 0;
};

class IOfferwall {
 public:
  virtual ~IOfferwall() = default;
  virtual void Init() = 0;
};

struct BattleServices {
  std::shared_ptr<IPopups> popups;
  std::shared_ptr<ITexts> texts;
  std::shared_ptr<ISounds> sounds;
  std::shared_ptr<IIndicator> indicator;
  std::shared_ptr<ITemplateCache> templates;
  std::shared_ptr<IEffects> effects;
  std::shared_ptr<IMenus> menus;
  std::shared_ptr<ITutorial> tutorial;
  std::shared_ptr<IStoryPlayer> story;
  std::shared_ptr<IAds> ads;
  std::shared_ptr<ISocial> social;
  std::shared_ptr<IOfferwall> offerwall;
  // What the reward and achievement rules of the game-state object need of the framework;
  // the battle scene hands them over when the state object has none.
  std::shared_ptr<data::ITextSource> progressTexts;
  std::shared_ptr<data::IRewardPopups> rewardPopups;
};

}  // namespace battle
