#include "framework/util/pim_util.h"

#include <cmath>
#include <limits>

#include "engine/skeleton/skeleton_animation.h"
#include "framework/files/util_files.h"
#include "framework/util/timed_line.h"

namespace {
constexpr double kPi = 3.141592653589793;
}

std::unique_ptr<PimUtill> PimUtill::pInstance;

PimUtill& PimUtill::GetInstance() {
  if (!pInstance) pInstance = std::make_unique<PimUtill>();
  return *pInstance;
}

void PimUtill::BezierCreate(int32_t Index) { m_vBezierDataList.push_back(BezierData{Index, {}, 0}); }

void PimUtill::BezierPointSet(int32_t count) {
  if (!m_vBezierDataList.empty()) m_vBezierDataList.back().pointCount = count;
}

void PimUtill::BezierPositionAdd(engine::Vec2 position) {
  if (m_vBezierDataList.empty()) return;
  BezierData& curve = m_vBezierDataList.back();
  curve.vPosition.push_back(position);
  ++curve.pointCount;
}

engine::Vec2 PimUtill::BezierPositionGet(int32_t index, double step) const {
  if (index < 0 || static_cast<size_t>(index) >= m_vBezierDataList.size()) return {};
  const BezierData& curve = m_vBezierDataList[static_cast<size_t>(index)];
  const int32_t n = curve.pointCount - 1;
  if (n < 0 || static_cast<size_t>(curve.pointCount) > curve.vPosition.size()) return {};
  engine::Vec2 sum;
  for (int32_t i = 0; i <= n; ++i) {
    const double weight = static_cast<double>(Combination(n, i)) * std::pow(step, i) * std::pow(1.0 - step, n - i);
    const engine::Vec2 p = curve.vPosition[static_cast<size_t>(i)];
    sum.x += static_cast<float>(weight * p.x);
    sum.y += static_cast<float>(weight * p.y);
  }
  return sum;
}

int64_t PimUtill::Factorial(int32_t number) {
  if (number < 0) return -1;
  // Unsigned so that the wrap past 20! is defined; once it reaches 0 it stays 0.
  uint64_t product = 1;
  for (int32_t k = 2; k <= number && product != 0; ++k) product *= static_cast<uint64_t>(k);
  return static_cast<int64_t>(product);
}

int64_t PimUtill::Combination(int32_t n, int32_t i) {
  const int64_t numerator = Factorial(n);
  const uint64_t wrapped = static_cast<uint64_t>(Factorial(i)) * static_cast<uint64_t>(Factorial(n - i));
  const int64_t denominator = static_cast<int64_t>(wrapped);
  // Past 65! the wrapped factorials reach 0; a division by it has no answer.
  if (denominator == 0) return 0;
  if (numerator == std::numeric_limits<int64_t>::min() && denominator == -1) return numerator;
  return numerator / denominator;
}

double PimUtill::Trigon_GetSinWithDegree(double degreeValue) { return std::sin(degreeValue / 180.0 * kPi); }

double PimUtill::Trigon_GetCosWithDegree(double degreeValue) { return std::cos(degreeValue / 180.0 * kPi); }

double PimUtill::GetGradientP2P(engine::Vec2 a, engine::Vec2 b) {
  const float dx = b.x - a.x;
  const float dy = b.y - a.y;
  return std::atan2(static_cast<double>(dx), static_cast<double>(dy)) * 180.0 / kPi;
}

engine::Vec2 PimUtill::GetBezierPosition(engine::Vec2 p1, engine::Vec2 p2, engine::Vec2 p3, engine::Vec2 p4, float mu) {
  const float u = 1.0f - mu;
  return p1 * (u * u * u) + p2 * (3.0f * mu * u * u) + p3 * (3.0f * mu * mu * u) + p4 * (mu * mu * mu);
}

double PimUtill::GetTimePercent(OrvModel::DateTime startTime, double endTime) {
  return Util::GetTimePercent(startTime, endTime);
}

double PimUtill::GetTimePercent(float startTime, double endTime) { return Util::GetTimePercent(startTime, endTime); }

double PimUtill::GetSin(float fHeightDegree, float fStartTime, float fHeightRandSeed, float CycleTime) {
  return Util::GetSin(fHeightDegree, fStartTime, fHeightRandSeed, CycleTime);
}

bool PimUtill::getRectCollisionCheck(Util::Vector4 rect1, Util::Vector4 rect2) {
  return Util::getRectCollisionCheck(rect1, rect2);
}

bool PimUtill::ExistsFileData(const std::string& FileName) { return UtilFiles::ExistsFileData(FileName); }

void PimUtill::FileDelete(const std::string& FileName) { UtilFiles::FileDelete(FileName); }

bool PimUtill::SaveFileData(const std::string& FileName, const std::string& Contents) {
  return UtilFiles::SaveFileDataQuietly(FileName, Contents);
}

void PimUtill::SkeletonChangeSkin(engine::SkeletonAnimation* SAni, const std::string& SlotName,
                                  const std::string& attachName) {
  if (SAni) SAni->SetSetupAttachment(SlotName, attachName);
}

void PimUtill::SkeletonChangeWeapon(engine::SkeletonAnimation* SAni, const std::string& SlotName,
                                    const std::string& attachName) {
  SkeletonChangeSkin(SAni, SlotName, attachName);
}

engine::Routine PimUtill::WorldMoveToPosition(engine::GameObject* MoveObject, engine::Vec2 startPosition,
                                              engine::Vec2 endPosition, float mTime) {
  // The instance lives until the program ends; its subscribers stay.
  return framework::MoveInPlane(engine::MakeHandle(MoveObject), startPosition, endPosition, mTime,
                                [this] { Complete.Invoke(); });
}
