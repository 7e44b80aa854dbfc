#pragma once
// Stand-ins for the battle's services that have not landed (effects, menu tabs, tutorial
// and story player, advertising, online game service, offer wall): each records what it
// was asked in a shared log and answers as an absent or idle service would (no
// advertisement plays, no story opens).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/ports/controller_services.h"

namespace battle {

struct ServiceLog {
  std::vector<std::string> calls;

  void Add(std::string line) { calls.push_back(std::move(line)); }
  // Calls that start with prefix.
  int Count(std::string_view prefix) const;
  bool Has(std::string_view prefix) const { return Count(prefix) > 0; }
};

// Those services as stand-ins writing to log; the framework's services are left empty.
BattleServices MakeStandInServices(const std::shared_ptr<ServiceLog>& log);

}  // namespace battle
