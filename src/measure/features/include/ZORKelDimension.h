/*
 * Keeps one result of a measure in a DIMENSION feature: its values, the points and offsets that go
 * with them, and the flags for what is shown. ZORKel_DimensionFactory makes the dimension, either
 * with its values at once or with only its name and types, which leaves the rest to the setters
 * here. A setter with a ZORNotify argument lets the caller choose whether a successful write is
 * followed by an event, which is the work of Announce.
 */
#pragma once

#include <string_view>

#include "ZORISiDimension.h"

// The DIMENSION feature. All but the owner command lies in the feature's attributes.
class ZORKelDimension : public ZORISiDimension {
  ZOR_CLASS(ZORKelDimension, ZORBaseUnknown)

  HRESULT SetValue(double value) override;
  HRESULT SetValue2(double value) override;
  // This overload and the next differ only in the third argument, a point here and a vector there.
  // Pass a value of the exact type, since a bare braced list may fit both.
  HRESULT SetPoints(const ZORMathPoint& point1, const ZORMathPoint& point2,
                    const ZORMathPoint& point3) override;
  HRESULT SetPoints(const ZORMathPoint& point1, const ZORMathPoint& point2,
                    const ZORMathVector& components) override;
  HRESULT SetEntityPoints(const ZORMathPoint& point1, const ZORMathPoint& point2,
                          const ZORMathPoint& point3, const ZORMathPoint& point4) override;
  HRESULT SetLeaderLineOverlays(int first, int second) override;
  HRESULT SetInitialDirection(const ZORMathVector& direction) override;
  // Tell dimensions apart by this type and not by name or command type: kDistanceDimension and
  // kDistanceWithAngleDimension are both called "Distance between" and both have Between as their
  // command type.
  ZORKelDimensionType GetType() override;
  ZORKelMeasureCmdType GetCmdType() override;
  ZORSiCalculationType GetCalcType() override;
  // A getter that returns its value directly cannot report a failure; those that fill a reference
  // answer an HRESULT, to be checked before the reference is used.
  double GetValue() override;
  double GetValue2() override;
  ZORMathPoint GetPoint1() override;
  ZORMathPoint GetPoint2() override;
  ZORMathPoint GetPoint3() override;
  ZORMathPoint GetAnglePoint() override;
  ZORMathVector GetOffset1() override;
  ZORMathVector GetOffset2() override;
  ZORMathVector GetOffset3() override;
  // A single number, unlike the vectors of offsets 1 to 3.
  double GetOffset10() override;
  ZORMathPoint GetEntityPoint1() override;
  ZORMathPoint GetEntityPoint2() override;
  ZORMathPoint GetEntityPoint3() override;
  ZORMathPoint GetEntityPoint4() override;
  int GetLeaderLineOverlay1() override;
  int GetLeaderLineOverlay2() override;
  ZORMathVector GetInitialDirection() override;
  double GetArcOffset() override;
  ZORMathPoint GetArcEntityPoint() override;
  double GetSurfaceArea() override;
  ZORMathPoint GetSurfaceCOfG() override;
  double GetVolume() override;
  double GetVolumeWetArea() override;
  ZORMathPoint GetVolumeCOfG() override;
  ZORMath3x3Matrix GetInertia() override;
  HRESULT SetDistancesMax(double distance) override;
  double GetDistancesMax() override;
  HRESULT GetPointsDistMax(ZORMathPoint& first, ZORMathPoint& second) override;
  HRESULT SetPointsDistMax(const ZORMathPoint& first, const ZORMathPoint& second) override;
  // In a run of writes, ZORNotify::No on all but the last spares listeners a half-changed
  // dimension. If that last write fails, no event follows, though the earlier writes stand.
  HRESULT SetOffset1(const ZORMathVector& offset, ZORNotify notify) override;
  HRESULT SetOffset2(const ZORMathVector& offset, ZORNotify notify) override;
  HRESULT SetOffset3(const ZORMathVector& offset, ZORNotify notify) override;
  HRESULT SetOffset10(double offset, ZORNotify notify) override;
  HRESULT SetEntityPoint1(const ZORMathPoint& point, ZORNotify notify) override;
  HRESULT SetArcOffset(double offset, ZORNotify notify) override;
  HRESULT SetAxisVector(int side, const ZORMathVector& vector) override;
  HRESULT GetAxisVector(int side, ZORMathVector& vector) override;
  ZORVar<ZORISpecObject> GetFather() override;
  HRESULT SetFather(const ZORVar<ZORISpecObject>& father) override;
  void* GetOwnerCommand() override;
  HRESULT SetOwnerCommand(void* command) override;
  int GetActiveEditor() override;
  HRESULT SetActiveEditor(int editor, ZORNotify notify) override;
  HRESULT SetCalcType(ZORSiCalculationType type, ZORNotify notify) override;
  HRESULT SetShowValue(bool show, ZORNotify notify) override;
  bool GetShowValue() override;
  HRESULT SetShowValue2(bool show, ZORNotify notify) override;
  bool GetShowValue2() override;
  HRESULT SetShowPoint1(bool show, ZORNotify notify) override;
  bool GetShowPoint1() override;
  HRESULT SetShowPoint2(bool show, ZORNotify notify) override;
  bool GetShowPoint2() override;
  HRESULT SetShowPoint3(bool show, ZORNotify notify) override;
  bool GetShowPoint3() override;
  // The state is an int and not the bool of the other flags; passing it through a bool would turn
  // 2 into 1.
  HRESULT SetShowAxisVector(int side, int show) override;
  HRESULT GetShowAxisVector(int side, int& show) override;
  bool GetShowInertia() override;
  HRESULT SetShowInertia(bool show, ZORNotify notify) override;
  HRESULT SetInfiniteDisplayVector(int number, const ZORMathVector& vector) override;
  HRESULT GetInfiniteDisplayVector(int number, ZORMathVector& vector) override;
  ZORRep* GetRep() override;
  // Three doubles in the cyclic order xy, yz, zx: a swapped pair still compiles.
  HRESULT SetProjectedAngle(double xy, double yz, double zx) override;
  HRESULT GetProjectedAngle(double& xy, double& yz, double& zx) override;

  void SendModifyEvent();

 private:
  // Passes on the status of a write, after sending the event that is asked for when it succeeded.
  HRESULT Announce(HRESULT written, ZORNotify notify);

  // Being untyped, it must be cast back to exactly the pointer type that was handed in. It is not
  // stored with the feature, so a new object starts with null.
  void* ownerCommand_ = nullptr;
};
