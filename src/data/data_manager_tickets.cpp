// Boss tickets held, their cap and their label on the battle screen.
#include <algorithm>
#include <string>

#include "data/combat_rules.h"
#include "data/data_manager.h"
#include "engine/core/saturate.h"

namespace {

void ShowTickets(const DataManager& dm, bool red) {
  if (auto gm = dm.GM.lock())
    gm->SetBossStageTicketLabel(std::string(red ? "[FF0000]x" : "[000000]x") + std::to_string(dm.BossTicket) + "[-]");
}

}  // namespace

int32_t DataManager::GetTicketCap() const {
  // Waves never end but the boss table does: past its last stage the last row caps.
  const int32_t row = data::TicketCapRow(m_nLastPlayWave, static_cast<int32_t>(vWorldBossMonsterInfo.size()));
  if (row < 0) return 0;
  return engine::SaturateNarrow<int32_t>(int64_t{2} * vWorldBossMonsterInfo[static_cast<size_t>(row)].nNeedTicketValue);
}

void DataManager::AddTicket(int32_t count, bool coupon) {
  // A negative count (a faulty coupon reply) would take tickets away.
  if (count < 0) return;
  const int32_t cap = GetTicketCap();
  const int32_t total = engine::SaturateAdd32(BossTicket, count);
  if (coupon) {
    BossTicket = total;
    ShowTickets(*this, BossTicket >= cap);
    return;
  }
  if (total > cap) {
    ShowTickets(*this, true);
    return;
  }
  BossTicket = total;
  ShowTickets(*this, BossTicket == cap);
}

void DataManager::UseTicket(int32_t count) {
  // Never spend more than is held, nor a negative count.
  if (count < 0 || count > BossTicket) return;
  BossTicket -= count;
  ShowTickets(*this, false);
}
