#pragma once

#include <vector>

#include "ZORBaseUnknown.h"
#include "ZORMathPlane.h"
#include "ZORMathPoint.h"
#include "ZORMathVector.h"
#include "ZORMeasureEnums.h"

class ZORMeasureCalculations;
class ZORPathElement;
class ZORSoftwareConfiguration;

// The argument of `Compute` that asks for the angle and the minimum distance.
inline constexpr int kMinimumDistance = 0;

struct ZORBetweenResults {
  double distance = 0;
  double maximumDistance = 0;
  double angle = 0;  // 999.0 when there is none
  ZORMathPoint pick1;
  ZORMathPoint pick2;
  ZORMathPoint point1;
  ZORMathPoint point2;
  ZORMathPoint maximumPoint1;
  ZORMathPoint maximumPoint2;
  ZORSiCalculationType distanceType = ZORSiCalculationType::NotComputed;
  ZORSiCalculationType angleType = ZORSiCalculationType::NotComputed;
  ZORMathVector components;      // point 2 minus point 1, of the distance that was computed
  double sectionCurveValue = 0;  // the length along a section curve between two picked points
  ZORSoftwareConfiguration* configuration = nullptr;
};

struct ZORItemResults {
  double value = 0;  // the total length of the edges, or the thickness
  double angle = 0;  // of the last arc, or through three points
  double angleXY = 0;
  double angleYZ = 0;
  double angleXZ = 0;
  ZORMathPoint centreOfGravity;  // also the point of a point item
  ZORMathPoint point1;           // the ends of the last edge, of the thickness, of the angle's legs
  ZORMathPoint point2;
  ZORSiCalculationType calculationType = ZORSiCalculationType::NotComputed;
  ZORMathVector components;  // of the thickness
  ZORMathPoint meanMiddle;   // of the edges
  ZORMathPoint meanCentre;   // of the edges; the apex of an angle through three points
  ZORMathVector axis;        // of the last edge; the normal of the angle's plane
  ZORMathPlane plane;        // of the last surface
  double radius = 0;
  double area = 0;    // square metres
  double volume = 0;  // cubic metres
  double perimeter = 0;
  ZORSiMeasureItemType itemType = ZORSiMeasureItemType::NotAcceptable;
  ZORSiMeasureEdgeType edgeType = ZORSiMeasureEdgeType::Undetermined;
  ZORSiMeasureSurfaceType surfaceType = ZORSiMeasureSurfaceType::Other;
  ZORSoftwareConfiguration* configuration = nullptr;
  std::vector<ZORMathPoint> points;  // the centre of each counted volume and surface, edge middles
};

// Where the annotations of a between measure go.
struct ZORBetweenAnnotation {
  ZORMathVector planeNormal;  // of the plane that the annotations lie in
  ZORMathVector arcAxis;
  ZORMathPoint start1;  // the ends of each selection that is an edge
  ZORMathPoint end1;
  ZORMathPoint start2;
  ZORMathPoint end2;
  bool hasArc = false;
  bool leaderOverlay1 = false;
  bool leaderOverlay2 = false;
  double arcRadius = 0;
  ZORMathVector initialDirection;  // from the arc's centre to its middle
  ZORMathVector offset;            // of the distance annotation
  ZORMathPoint arcCentre;
  ZORMathPoint arcEnd1;
  ZORMathPoint arcEnd2;
  ZORSiMeasureEdgeType edgeType1 = ZORSiMeasureEdgeType::Undetermined;
  ZORSiMeasureEdgeType edgeType2 = ZORSiMeasureEdgeType::Undetermined;
  double angle = 0;  // the record's, after any measuring again
};

// Where the annotations of an item measure go.
struct ZORItemAnnotation {
  ZORMathPoint anchor;  // the element's point nearest to its centre of gravity
  // From the labelled point to the label's first place.
  ZORMathVector labelOffset;
  // From the vertex or the arc's centre towards the middle of the angle's arc.
  ZORMathVector angleDirection;
  // Along the radius from the arrow to the radius label's base; negative towards the centre.
  double arcTextOffset = 0;
};

// One measure, from its inputs to its results: initialise, compute, then read as often as needed.
// The selections and the configuration are borrowed and must outlive their use here.
class ZORMeasureComputation {
 public:
  ZORMeasureComputation() = default;
  // The copy does not keep to shown elements.
  ZORMeasureComputation(const ZORMeasureComputation& other);
  ZORMeasureComputation& operator=(const ZORMeasureComputation&) = delete;

  // With `reportCalculationTypes` false, both results are reported as exact. The third point is
  // the reference point of the angle.
  HRESULT InitBetween(ZORPathElement* selection1, ZORPathElement* selection2, ZORExtent extent1,
                      ZORExtent extent2, ZORMeasSelectionMode mode1, ZORMeasSelectionMode mode2,
                      const ZORMathPoint& pick1, const ZORMathPoint& pick2,
                      const ZORMathPoint& point3, ZORMeasModeOfCalc calculationMode,
                      bool reportCalculationTypes, ZORSoftwareConfiguration* configuration,
                      bool onlyShown);

  // A thickness starts at `point` and runs along `direction`. An angle through three selections is
  // the reflex one when it turns counter-clockwise about `direction`.
  HRESULT InitItem(const std::vector<ZORPathElement*>& selections,
                   ZORMeasModeOfCalc calculationMode, ZORMeasureItemMode itemMode,
                   const ZORMathPoint& point, const ZORMathVector& direction,
                   ZORSoftwareConfiguration* configuration, bool onlyShown);

  void SetMeasureWithGeometryType(int status);
  ZORMeasModeOfCalc GetCalculationMode() const { return calculationMode_; }

  // `betweenKind` is `kMinimumDistance` or a maximum-distance kind; an item ignores it. A minimum
  // distance without a value and selections that cannot be measured still give S_OK: the
  // calculation types tell.
  HRESULT Compute(int betweenKind = kMinimumDistance);

  ZORBetweenResults GetBetweenResults() const;
  ZORItemResults GetItemResults() const;

  // With `measureAgain`, the angle of two edges becomes that of the arc placed, in the record too.
  ZORBetweenAnnotation ComputeBetweenAnnotation(bool measureAgain);
  ZORItemAnnotation ComputeItemAnnotation() const;

 private:
  enum class Kind { Between = 0, Item = 1, NotInitialised = 3 };

  struct Side {
    ZORPathElement* selection = nullptr;
    ZORExtent extent = ZORExtent::Finite;
    ZORMeasSelectionMode mode = ZORMeasSelectionMode::AnyGeometry;
    ZORMathVector angleVector;
  };

  struct Between {
    Side first;
    Side second;
    ZORMathPoint anglePoint;
    bool reportCalculationTypes = true;
    ZORBetweenResults results;
  };

  struct Item {
    std::vector<ZORPathElement*> selections;
    ZORMeasureItemMode mode{};
    ZORMathPoint point;
    ZORMathVector direction;
    ZORItemResults results;
  };

  ZORMeasureCalculations MakeEngine() const;
  ZORPathElement* FirstItem() const;
  HRESULT ComputeMinimum();
  HRESULT ComputeMaximum(int kind);
  HRESULT ComputeItem();
  HRESULT ComputeThickness();
  HRESULT ComputeAngle3Points();

  Kind kind_ = Kind::NotInitialised;
  ZORMeasModeOfCalc calculationMode_ = ZORMeasModeOfCalc::ExactElseApproximate;
  ZORSoftwareConfiguration* configuration_ = nullptr;
  bool onlyShown_ = false;
  int geometryTypeStatus_ = 0;
  Between between_;
  Item item_;
};
