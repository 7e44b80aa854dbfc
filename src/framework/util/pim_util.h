#pragma once
// Curve and angle helpers: Bezier curves of any number of control points kept by the
// caller's index, a cubic Bezier point, binomial coefficients and degree-based trigonometry;
// and the time, collision, file and movement helpers it shares with Util.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/date_time.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "framework/util/util.h"

class PimUtill {
 public:
  struct BezierData {
    int32_t Index = 0;                    // the caller's identifier of the curve
    std::vector<engine::Vec2> vPosition;  // control points in order
    int32_t pointCount = 0;               // how many of them count
  };

  // The shared instance, made on the first call.
  static PimUtill& GetInstance();

  // Appends a curve with no points; the next two operations act on the last curve.
  void BezierCreate(int32_t Index);
  void BezierPointSet(int32_t count);
  void BezierPositionAdd(engine::Vec2 position);
  // The point of the curve at list position index (not its Index field) for step 0..1;
  // (0, 0) for a missing curve, one without points or one that counts more points than it has.
  engine::Vec2 BezierPositionGet(int32_t index, double step) const;
  const std::vector<BezierData>& bezierDataList() const { return m_vBezierDataList; }

  // -1 for a negative number; wraps past 20! like signed 64-bit arithmetic.
  static int64_t Factorial(int32_t number);
  // F(n) / (F(i) F(n - i)) with F as Factorial; exact for n up to 20.
  static int64_t Combination(int32_t n, int32_t i);

  static double Trigon_GetSinWithDegree(double degreeValue);
  static double Trigon_GetCosWithDegree(double degreeValue);
  // Direction from a to b in degrees, from +y toward +x.
  static double GetGradientP2P(engine::Vec2 a, engine::Vec2 b);
  static engine::Vec2 GetBezierPosition(engine::Vec2 p1, engine::Vec2 p2, engine::Vec2 p3, engine::Vec2 p4, float mu);

  // As Util's operations of these names.
  static double GetTimePercent(OrvModel::DateTime startTime, double endTime);
  static double GetTimePercent(float startTime, double endTime);
  static double GetSin(float fHeightDegree, float fStartTime, float fHeightRandSeed, float CycleTime);
  static bool getRectCollisionCheck(Util::Vector4 rect1, Util::Vector4 rect2);
  static bool ExistsFileData(const std::string& FileName);
  static void FileDelete(const std::string& FileName);
  // As Util's, except that a failure to write is not logged.
  static bool SaveFileData(const std::string& FileName, const std::string& Contents);

  // Makes attachName the setup attachment of the skeleton's slot named SlotName; it shows
  // once the slots go back to the setup pose. Only this skeleton changes: the others built
  // from the same skeleton data keep theirs. Nothing happens without a skeleton or the slot.
  static void SkeletonChangeSkin(engine::SkeletonAnimation* SAni, const std::string& SlotName,
                                 const std::string& attachName);
  // The same change, for the weapon slots.
  static void SkeletonChangeWeapon(engine::SkeletonAnimation* SAni, const std::string& SlotName,
                                   const std::string& attachName);

  // Util's MoveToPosition, except that the end raises this object's Complete, whose
  // subscribers stay subscribed. The caller starts it on its own component.
  engine::Routine WorldMoveToPosition(engine::GameObject* MoveObject, engine::Vec2 startPosition,
                                      engine::Vec2 endPosition, float mTime);
  engine::Event Complete;

 private:
  static std::unique_ptr<PimUtill> pInstance;

  std::vector<BezierData> m_vBezierDataList;
};
