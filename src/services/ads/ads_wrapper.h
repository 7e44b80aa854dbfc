#pragma once
// One source of rewarded videos as AdsManager plays it: its state, its counted plays and
// the operations the manager's decisions use.
#include <cstdint>
#include <functional>
#include <string>

#include "data/define_enum.h"

namespace OrvAds {

class AdsWrapper {
 public:
  virtual ~AdsWrapper() = default;

  virtual void InitAds(const std::string& version) = 0;
  virtual bool IsAvailable() = 0;
  virtual bool TryShow() = 0;
  virtual void onPause() {}
  virtual void onResume() {}
  virtual std::string getName() const = 0;
  virtual bool IsLoading() const = 0;
  virtual void ReLoad() = 0;

  int32_t PlayCount() const { return m_playCount; }

  int32_t m_playCount = 0;
  DefineEnum::AdsType mAdsType = DefineEnum::AdsType::None;
  DefineEnum::AdsResultType mAdsState = DefineEnum::AdsResultType::None;
  // Switches the busy indicator off (a view's end); set by the manager.
  std::function<void()> IndicatorOff;

 protected:
  void HideIndicator() const {
    if (IndicatorOff) IndicatorOff();
  }
};

}  // namespace OrvAds
