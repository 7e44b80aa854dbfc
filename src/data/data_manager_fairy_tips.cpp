// The fairy's tips: one timer per tip kind since the player last did its action, and the
// cycle that picks the next tip by them.
#include "data/common_header.h"
#include "data/data_manager.h"
#include "engine/core/random.h"

using namespace DefineEnum;

namespace {

constexpr int32_t kFirstGeneralTip = 15;
constexpr int32_t kGeneralTipEnd = 30;  // exclusive

bool IsDieTip(int32_t order) { return order == ToInt(FairyTipType::Die1) || order == ToInt(FairyTipType::Die2); }

}  // namespace

void DataManager::FairyTipTimeReset(FairyTipType type) {
  const int32_t t = ToInt(type);
  if (t >= 0 && t < data::kFairyTipTypeCount) FairyTipTime[static_cast<size_t>(t)] = 0.f;
}

std::string DataManager::GetFairyTipText() {
  const int32_t order =
      m_nFairyTipOrderIndex >= 0 && m_nFairyTipOrderIndex < data::kFairyTipTypeCount ? m_nFairyTipOrderIndex : 0;
  const float waited = FairyTipTime[static_cast<size_t>(order)];
  const int32_t next = order + 1 < data::kFairyTipTypeCount ? order + 1 : 0;
  m_nFairyTipOrderIndex = next;

  const bool overdue = waited >= static_cast<float>(CommonHeader::FairyTipChildTime);
  int32_t row = -1;
  if (!IsDieTip(order)) {
    if (overdue) row = next;
  } else if (!overdue) {
    FairyTipTime[static_cast<size_t>(next)] = 0.f;
    row = next;
  }
  if (row < 0) row = engine::Random::Range(kFirstGeneralTip, kGeneralTipEnd);

  if (row >= static_cast<int32_t>(vFairyTipInfo.size())) return {};
  return Text(vFairyTipInfo[static_cast<size_t>(row)].strTextCode);
}
