#pragma once

#include "ZORBaseUnknown.h"
#include "ZORMath3x3Matrix.h"
#include "ZORMathPoint.h"
#include "ZORMathVector.h"
#include "ZORMeasureEnums.h"
#include "ZORNotify.h"

class ZORISpecObject;
class ZORRep;

// One displayed result of a stored measure: the DIMENSION feature. Points are absolute; lengths are
// in mm, areas in m², volumes in m³ and angles in degrees.
//
//   type      value     second value           point 1   point 2        point 3
//   length    length    0                      middle    start          end
//   point     -         -                      the point
//   distance  distance  angle or curve length  first end second end     components
//   angle     angle     arc radius or length   on side 1 on side 2      vertex
//   radius    radius    the arc's angle        start     end            centre
//   surface   area      radius                 gravity   on the element
//   volume    volume    wet area               gravity   on the element
//
// A value that was never written reads as -1; a point, vector or flag as zero. A writer that
// applies to some types only answers S_OK for the others, and does nothing.
class ZORISiDimension : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORISiDimension)

  virtual HRESULT SetValue(double value) = 0;
  virtual HRESULT SetValue2(double value) = 0;
  virtual HRESULT SetPoints(const ZORMathPoint& point1, const ZORMathPoint& point2,
                            const ZORMathPoint& point3) = 0;
  virtual HRESULT SetPoints(const ZORMathPoint& point1, const ZORMathPoint& point2,
                            const ZORMathVector& components) = 0;
  // The two measured elements as segments, 1 to 2 and 3 to 4. A radius uses point 1 alone: where
  // its line meets the arc.
  virtual HRESULT SetEntityPoints(const ZORMathPoint& point1, const ZORMathPoint& point2,
                                  const ZORMathPoint& point3, const ZORMathPoint& point4) = 0;
  virtual HRESULT SetLeaderLineOverlays(int first, int second) = 0;
  // From an angle's vertex towards its arc, at the time it was placed.
  virtual HRESULT SetInitialDirection(const ZORMathVector& direction) = 0;

  virtual ZORKelDimensionType GetType() = 0;
  virtual ZORKelMeasureCmdType GetCmdType() = 0;
  virtual ZORSiCalculationType GetCalcType() = 0;
  virtual double GetValue() = 0;
  virtual double GetValue2() = 0;
  virtual ZORMathPoint GetPoint1() = 0;
  virtual ZORMathPoint GetPoint2() = 0;
  virtual ZORMathPoint GetPoint3() = 0;
  virtual ZORMathPoint GetAnglePoint() = 0;
  // The normal of the annotation's plane; zero stands for the screen's.
  virtual ZORMathVector GetOffset1() = 0;
  // The label's offset.
  virtual ZORMathVector GetOffset2() = 0;
  // The offset of a distance's dimension line, or of an angle's arc.
  virtual ZORMathVector GetOffset3() = 0;
  // The radial distance of a radius label from its arc.
  virtual double GetOffset10() = 0;
  virtual ZORMathPoint GetEntityPoint1() = 0;
  virtual ZORMathPoint GetEntityPoint2() = 0;
  virtual ZORMathPoint GetEntityPoint3() = 0;
  virtual ZORMathPoint GetEntityPoint4() = 0;
  virtual int GetLeaderLineOverlay1() = 0;
  virtual int GetLeaderLineOverlay2() = 0;
  // A unit vector; X when none, or zero, is stored.
  virtual ZORMathVector GetInitialDirection() = 0;

  // The readers above, under the names of their use.
  virtual double GetArcOffset() = 0;
  virtual ZORMathPoint GetArcEntityPoint() = 0;
  virtual double GetSurfaceArea() = 0;
  virtual ZORMathPoint GetSurfaceCOfG() = 0;
  virtual double GetVolume() = 0;
  virtual double GetVolumeWetArea() = 0;
  virtual ZORMathPoint GetVolumeCOfG() = 0;

  virtual ZORMath3x3Matrix GetInertia() = 0;
  virtual HRESULT SetDistancesMax(double distance) = 0;
  // 0 when none is stored.
  virtual double GetDistancesMax() = 0;
  virtual HRESULT GetPointsDistMax(ZORMathPoint& first, ZORMathPoint& second) = 0;
  virtual HRESULT SetPointsDistMax(const ZORMathPoint& first, const ZORMathPoint& second) = 0;

  virtual HRESULT SetOffset1(const ZORMathVector& offset, ZORNotify notify) = 0;
  virtual HRESULT SetOffset2(const ZORMathVector& offset, ZORNotify notify) = 0;
  // Distances, angles and radii only.
  virtual HRESULT SetOffset3(const ZORMathVector& offset, ZORNotify notify) = 0;
  // These three: radii only.
  virtual HRESULT SetOffset10(double offset, ZORNotify notify) = 0;
  virtual HRESULT SetEntityPoint1(const ZORMathPoint& point, ZORNotify notify) = 0;
  virtual HRESULT SetArcOffset(double offset, ZORNotify notify) = 0;
  // The direction of the axis line drawn through a distance's end; `side` is 1 or 2.
  virtual HRESULT SetAxisVector(int side, const ZORMathVector& vector) = 0;
  virtual HRESULT GetAxisVector(int side, ZORMathVector& vector) = 0;

  // The MEASURE that lists the dimension.
  virtual ZORVar<ZORISpecObject> GetFather() = 0;
  virtual HRESULT SetFather(const ZORVar<ZORISpecObject>& father) = 0;
  // The command that is editing the dimension, or null. It is neither counted nor saved: the
  // command clears it when it lets go.
  virtual void* GetOwnerCommand() = 0;
  virtual HRESULT SetOwnerCommand(void* command) = 0;
  virtual int GetActiveEditor() = 0;
  virtual HRESULT SetActiveEditor(int editor, ZORNotify notify) = 0;
  virtual HRESULT SetCalcType(ZORSiCalculationType type, ZORNotify notify) = 0;

  virtual HRESULT SetShowValue(bool show, ZORNotify notify) = 0;
  virtual bool GetShowValue() = 0;
  virtual HRESULT SetShowValue2(bool show, ZORNotify notify) = 0;
  virtual bool GetShowValue2() = 0;
  virtual HRESULT SetShowPoint1(bool show, ZORNotify notify) = 0;
  virtual bool GetShowPoint1() = 0;
  virtual HRESULT SetShowPoint2(bool show, ZORNotify notify) = 0;
  virtual bool GetShowPoint2() = 0;
  virtual HRESULT SetShowPoint3(bool show, ZORNotify notify) = 0;
  virtual bool GetShowPoint3() = 0;
  // `show` is 0 or 1; any other value fails.
  virtual HRESULT SetShowAxisVector(int side, int show) = 0;
  virtual HRESULT GetShowAxisVector(int side, int& show) = 0;
  virtual bool GetShowInertia() = 0;
  virtual HRESULT SetShowInertia(bool show, ZORNotify notify) = 0;

  // The vectors of the symbols of infinite elements: 1 to 4 for side 1, 5 to 8 for side 2.
  virtual HRESULT SetInfiniteDisplayVector(int number, const ZORMathVector& vector) = 0;
  virtual HRESULT GetInfiniteDisplayVector(int number, ZORMathVector& vector) = 0;

  // The representation now on display, owned by the visualisation; null when none was built.
  virtual ZORRep* GetRep() = 0;

  virtual HRESULT SetProjectedAngle(double xy, double yz, double zx) = 0;
  virtual HRESULT GetProjectedAngle(double& xy, double& yz, double& zx) = 0;
};

using ZORISiDimension_var = ZORVar<ZORISiDimension>;

inline constexpr int kInfiniteDisplayVectorsPerSide = 4;
inline constexpr int kInfiniteDisplayVectorCount = 2 * kInfiniteDisplayVectorsPerSide;
