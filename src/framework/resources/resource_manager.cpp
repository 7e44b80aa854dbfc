/*
 * Keeps the templates a battle needs and resolves sprite paths. GameStartMonsterObjectInitialize
 * matches MonsterObjectList to the current wave rows, and BossGameStartLoadMonsterObject adds or
 * replaces a single entry; GetMonsterObject and LoadSkeletonData then read that list, so they come
 * after. Monster names depend on the level held by the game state, which is reached through a weak
 * handle and fetched again when it is gone.
 */
#include "framework/resources/resource_manager.h"

#include <algorithm>

#include "data/data_manager.h"
#include "data/tables/data_tables.h"
#include "data/tables/table_lookup.h"
#include "engine/core/resources.h"
#include "engine/render/sprite_info.h"
#include "engine/skeleton/skeleton_data.h"
#include "engine/templates/template_cache.h"
#include "framework/util/existing_data_manager.h"

using engine::templates::TemplateCache;

namespace {

constexpr std::string_view kSpriteFolder = "Sprite/";
constexpr std::string_view kSkeletonComponent = "SkeletonAnimation";
constexpr std::string_view kSkeletonPathField = "skeletonData";  // as the skeleton component registers it

// Walks the template tree, parent before children, and loads the skeleton data its components
// name. The result is dropped because the call is made for the loading itself.
void LoadSkeletonsOf(const engine::templates::NodeDesc& node) {
  for (const auto& c : node.components) {
    if (!c.type || c.type->name != kSkeletonComponent) continue;
    const auto field = c.fields.find(kSkeletonPathField);
    if (field != c.fields.end() && field->is_string()) engine::SkeletonData::Load(field->get<std::string>());
  }
  for (const auto& child : node.children) LoadSkeletonsOf(child);
}

}  // namespace

const std::shared_ptr<ResourceManager>& ResourceManager::GetInstance() {
  static const std::shared_ptr<ResourceManager> pInstance = [] {
    // The object must already belong to a shared_ptr when Take runs, since weak_from_this would be
    // empty inside the constructor.
    std::shared_ptr<ResourceManager> made(new ResourceManager());
    made->Take(framework::ExistingDataManager());
    return made;
  }();
  return pInstance;
}

DataManager* ResourceManager::GameState() {
  if (DataManager* dm = DM.get()) return dm;
  return Take(DataManager::instance());
}

// Hands the game state a weak reference to this manager, so neither keeps the other alive. Null is
// accepted and just empties the handle.
DataManager* ResourceManager::Take(DataManager* dm) {
  DM = engine::MakeHandle(dm);
  if (dm) dm->StatsPorts.monsterTemplates = weak_from_this();
  return dm;
}

// A template that cannot be loaded leaves its member empty without a message here.
void ResourceManager::GeneralResourceLoad() {
  GameCoinObject = TemplateCache::Load("Prefab/Object/CoinObject");
  GameBonusCoinObject = TemplateCache::Load("Prefab/Object/CoinBonusObject");
  UICoinObject = TemplateCache::Load("Prefab/Object/UICoinObject");
  GameItem1Object = TemplateCache::Load("Prefab/Object/ItemObject1");
  GameItem2Object = TemplateCache::Load("Prefab/Object/ItemObject2");
  GameItem3Object = TemplateCache::Load("Prefab/Object/ItemObject3");
  GameItem4Object = TemplateCache::Load("Prefab/Object/ItemObject4");
  SwordObject = TemplateCache::Load("Prefab/Object/SwordEnergy");
  BonusObject = TemplateCache::Load("Prefab/Object/BonusMissile");
  RuneSObject = TemplateCache::Load("Prefab/Object/RuneSObject");
  RuneCObject = TemplateCache::Load("Prefab/Object/RuneCObject");
  RuneEObject = TemplateCache::Load("Prefab/Object/RuneEObject");
  RuneAObject = TemplateCache::Load("Prefab/Object/RuneAObject");
  RuneHObject = TemplateCache::Load("Prefab/Object/RuneHObject");
  TicketObject = TemplateCache::Load("Prefab/Object/TicketItem");
}

// Each level shifts the row by one tier: at level 1 monster 5 reads row 5, at level 3 row 5 + 2 *
// kMonsterRowsPerTier. The sum is made in 64 bits so a large level cannot overflow it.
std::string ResourceManager::ResolvedPrefabName(const DataManager& dm, int32_t monsterIndex) const {
  const int64_t row = int64_t{monsterIndex} + (int64_t{dm.m_nTotalLevel} - 1) * data::kMonsterRowsPerTier;
  return data::RowOrEmpty(dm.vMonsterStat, row).strPrefabName;
}

// Looks in the given list, then in MonsterObjectList, and only then asks the cache. Entries with a
// null template are passed over, so a name that failed before is tried again.
ResourceManager::TemplateRef ResourceManager::MonsterTemplate(const std::string& name,
                                                              const std::vector<MonsterResource>& cached) {
  const auto findIn = [&name](const std::vector<MonsterResource>& list) -> TemplateRef {
    for (const MonsterResource& e : list)
      if (e.MonsterObject && e.strPrefabName == name) return e.MonsterObject;
    return nullptr;
  };
  if (TemplateRef known = findIn(cached)) return known;
  if (TemplateRef known = findIn(MonsterObjectList)) return known;
  // A row without a template name names no file.
  if (name.empty()) return nullptr;
  sb.assign(kMonsterFolder);
  sb += name;
  return TemplateCache::Load(sb);
}

// An entry survives only if some wave row has both its index and its resolved name. If a new level
// gives monster 5 another name, the old entry is dropped and a new one made.
void ResourceManager::GameStartMonsterObjectInitialize() {
  DataManager* dm = GameState();
  if (!dm) return;
  const auto& rows = dm->vGameWaveData;
  std::vector<std::string> names;
  names.reserve(rows.size());
  for (const auto& row : rows) names.push_back(ResolvedPrefabName(*dm, row.nMonsterIndex));

  for (MonsterResource& e : MonsterObjectList) e.bUseFlag = false;
  for (size_t r = 0; r < rows.size(); ++r)
    for (MonsterResource& e : MonsterObjectList)
      if (e.nIndex == rows[r].nMonsterIndex && e.strPrefabName == names[r]) e.bUseFlag = true;

  // Copied before the erase, so a template dropped under one index can be reused when another
  // index has the same name.
  const std::vector<MonsterResource> previous = MonsterObjectList;
  std::erase_if(MonsterObjectList, [](const MonsterResource& e) { return !e.bUseFlag; });

  for (size_t r = 0; r < rows.size(); ++r) {
    const int32_t index = rows[r].nMonsterIndex;
    // Tested against the growing list, so wave rows that repeat a monster add it once.
    const bool cached = std::any_of(MonsterObjectList.begin(), MonsterObjectList.end(),
                                    [index](const MonsterResource& e) { return e.nIndex == index; });
    if (cached) continue;
    TemplateRef tmpl = MonsterTemplate(names[r], previous);
    MonsterObjectList.push_back({index, names[r], std::move(tmpl), false});
  }
}

// Keeps one entry per index: the same name changes nothing, another name replaces the entry in
// place, and an unknown index is appended. Entries of other monsters stay.
void ResourceManager::BossGameStartLoadMonsterObject(int32_t index, const std::string& strPrefabName) {
  const auto it = std::find_if(MonsterObjectList.begin(), MonsterObjectList.end(),
                               [index](const MonsterResource& e) { return e.nIndex == index; });
  if (it != MonsterObjectList.end() && it->strPrefabName == strPrefabName) return;
  TemplateRef tmpl = MonsterTemplate(strPrefabName, {});
  if (it != MonsterObjectList.end()) {
    it->strPrefabName = strPrefabName;
    it->MonsterObject = std::move(tmpl);
    return;
  }
  MonsterObjectList.push_back({index, strPrefabName, std::move(tmpl), false});
}

// Null both for an index that is not listed and for an entry whose template did not load.
ResourceManager::TemplateRef ResourceManager::GetMonsterObject(int32_t monsterIndex) const {
  for (const MonsterResource& e : MonsterObjectList)
    if (e.nIndex == monsterIndex) return e.MonsterObject;
  return nullptr;
}

// Here i is a position in MonsterObjectList, not a monster index; a position past the end or an
// entry without a template is ignored.
void ResourceManager::LoadSkeletonData(size_t i) {
  if (i >= MonsterObjectList.size() || !MonsterObjectList[i].MonsterObject) return;
  LoadSkeletonsOf(MonsterObjectList[i].MonsterObject->root());
}

// Splits at the last slash: "Sprite/Shop/Icon/gem" gives atlas "Shop/Icon" and sprite "gem", while
// "Sprite/gem" names no atlas. Returns nullopt for a path outside "Sprite/", one that IsSafePath
// rejects, or one without a known picture.
std::optional<ResourceManager::SpriteRef> ResourceManager::LoadSprite(std::string_view spritePath) {
  if (!spritePath.starts_with(kSpriteFolder) || !engine::Resources::IsSafePath(spritePath)) return std::nullopt;
  const std::string_view rest = spritePath.substr(kSpriteFolder.size());
  const size_t slash = rest.rfind('/');
  SpriteRef ref;
  if (slash != std::string_view::npos) ref.atlas = std::string(rest.substr(0, slash));
  ref.sprite = std::string(slash == std::string_view::npos ? rest : rest.substr(slash + 1));
  if (!engine::SpriteInfo::PicturePath(ref.atlas, ref.sprite)) return std::nullopt;
  return ref;
}
