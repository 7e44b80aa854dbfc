#pragma once
// Stand-ins for the battle's services until the real ones are wired in: each records what
// it was asked in a shared log and answers as an absent or idle service would (no popup
// stays open, no advertisement plays, no story opens). Texts come from the built text table
// in English; monster templates are read by path through the engine's template cache.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/ports/battle_services.h"

namespace battle {

struct ServiceLog {
  std::vector<std::string> calls;

  void Add(std::string line) { calls.push_back(std::move(line)); }
  // Calls that start with prefix.
  int Count(std::string_view prefix) const;
  bool Has(std::string_view prefix) const { return Count(prefix) > 0; }
};

// Every service as a stand-in writing to log.
BattleServices MakeStandInServices(const std::shared_ptr<ServiceLog>& log);

// The template path of a monster row's template name.
std::string MonsterTemplatePath(std::string_view prefabName);

}  // namespace battle
