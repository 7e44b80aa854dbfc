#pragma once
// The cache of the object templates that the battle instantiates again and again: the
// shared drop, coin and missile templates, loaded each time the battle scene is made,
// and the monster templates of the wave being played, refitted at every wave set-up.
//
// Monster entries are looked up by the wave table's monster index but kept by the
// template name that index resolves to at the current tier, so an entry never outlives a
// tier change that gives its index another template. Templates come through the engine's
// template cache, which reads each file once.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/ports/stats_display.h"
#include "engine/core/handle.h"
#include "engine/templates/template.h"

class DataManager;

class ResourceManager : public data::IMonsterTemplates, public std::enable_shared_from_this<ResourceManager> {
 public:
  using TemplateRef = std::shared_ptr<const engine::templates::Template>;

  struct MonsterResource {
    int32_t nIndex = 0;         // monster index of the wave's spawn rows
    std::string strPrefabName;  // the template name it resolved to
    TemplateRef MonsterObject;  // null when the template could not be loaded
    bool bUseFlag = false;      // used by the wave being set up
  };

  // A picture of the interface toolkit: "Sprite/<atlas>/<sprite>".
  struct SpriteRef {
    std::string atlas;
    std::string sprite;
  };

  static constexpr std::string_view kMonsterFolder = "Prefab/Object/Monster/";

  // The cache, made on the first call with an empty monster cache; it lives for the run.
  // It offers its monster templates to the game-state object's skeleton preload whenever
  // it takes that object.
  static const std::shared_ptr<ResourceManager>& GetInstance();

  // Loads the fifteen shared templates; one that cannot be loaded leaves its field empty.
  void GeneralResourceLoad();
  // Fits the monster cache to the spawn rows of the current wave (vGameWaveData at tier
  // m_nTotalLevel): entries the wave does not use go, the missing ones are added in row
  // order, and templates still in use are not loaded again.
  void GameStartMonsterObjectInitialize();
  // Makes sure the boss template strPrefabName is cached under index (an entry of that
  // index with another template is replaced). Removes nothing else.
  void BossGameStartLoadMonsterObject(int32_t index, const std::string& strPrefabName);
  // The cached template of the monster index; null when none.
  TemplateRef GetMonsterObject(int32_t monsterIndex) const;
  // A picture by resource path "Sprite/..."; none when the path names no picture.
  static std::optional<SpriteRef> LoadSprite(std::string_view spritePath);

  const std::vector<MonsterResource>& monsterObjectList() const { return MonsterObjectList; }

  // The game state's skeleton preload walks the monster cache through these.
  size_t MonsterTemplateCount() const override { return MonsterObjectList.size(); }
  // Loads the skeleton data named by every SkeletonAnimation of template i (its string
  // field "skeletonData"), so that the first monster of the kind does not wait for it.
  void LoadSkeletonData(size_t i) override;

  TemplateRef GameCoinObject;
  TemplateRef GameBonusCoinObject;
  TemplateRef UICoinObject;
  TemplateRef GameItem1Object;
  TemplateRef GameItem2Object;
  TemplateRef GameItem3Object;
  TemplateRef GameItem4Object;
  TemplateRef SwordObject;
  TemplateRef BonusObject;
  TemplateRef RuneSObject;
  TemplateRef RuneCObject;
  TemplateRef RuneEObject;
  TemplateRef RuneAObject;
  TemplateRef RuneHObject;
  TemplateRef TicketObject;

 private:
  ResourceManager() = default;
  DataManager* GameState();
  DataManager* Take(DataManager* dm);
  // The template of a monster name: one already cached under that name, else a load.
  TemplateRef MonsterTemplate(const std::string& name, const std::vector<MonsterResource>& cached);
  // The name a wave's monster index resolves to at the current tier ("" past the table).
  std::string ResolvedPrefabName(const DataManager& dm, int32_t monsterIndex) const;

  std::vector<MonsterResource> MonsterObjectList;
  engine::Handle<DataManager> DM;
  std::string sb;  // reused for the monster template paths
};
