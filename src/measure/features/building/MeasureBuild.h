#pragma once

// What one build of a measure works from, and its two halves: between and item.

#include <array>
#include <optional>
#include <vector>

#include "MeasureDimensions.h"
#include "SelectionMotions.h"
#include "ZORISiMeasure.h"
#include "ZORMathTransformation.h"
#include "ZORMeasureComputation.h"
#include "ZORPathElement.h"
#include "ZORSoftwareConfiguration.h"

// What only the between command knows about the look of one side.
struct CommandGraphics {
  int showAxisVector = 0;
  ZORMathVector axisVector;
  std::array<ZORMathPoint, 2> entityPoints;
};

struct MeasureBuild {
  ZORISiMeasure_var measure;
  // None for a measure without dimensions that the host builds.
  std::optional<ZORKelMeasureCmdType> kind;
  // A command's; without it the build computes from `selections`.
  std::optional<ZORMeasureComputation> record;
  std::vector<ZORPathElement_var> selections;
  std::array<CommandGraphics, 2> graphics;
  std::vector<ZORMathVector> infiniteDisplayVectors;
};

// How the measure was taken, as it has stored it.
struct StoredInputs {
  struct Side {
    ZORMeasSelectionMode mode = ZORMeasSelectionMode::AnyGeometry;
    ZORExtent extent = ZORExtent::Finite;
    // Absolute, and where it is now.
    ZORMathPoint pick;
  };

  explicit StoredInputs(const MeasureBuild& build);

  ZORSoftwareConfiguration_var configuration;
  ZORMeasModeOfCalc calculationMode = ZORMeasModeOfCalc::ExactElseApproximate;
  // From absolute coordinates to those in which the results are published.
  ZORMathTransformation toResultFrame;
  SelectionMotions motions;
  std::array<Side, 2> sides;
  ZORResultCustomization flags{};
  bool onlyShown = false;
  int geometryTypeStatus = 0;
};

// What a build leaves to publish and to note on the measure once the dimensions are written.
struct BuildOutcome {
  ZORKelMeasureResultTable table;
  ZORSiCalculationType calculationType = ZORSiCalculationType::Exact;
  std::array<ZORSiMeasureEdgeType, 2> edgeTypes = {ZORSiMeasureEdgeType::Undetermined,
                                                   ZORSiMeasureEdgeType::Undetermined};
  ZORSiMeasureSurfaceType surfaceType = ZORSiMeasureSurfaceType::Other;
  double perimeter = 0.0;
  ZORMathPlane plane;

  void Fill(ZORMeasParamRhu entry, double value);
  void Fill(ZORMeasParamRhu entry, const ZORMathVector& vector);
  void Fill(ZORMeasParamRhu entry, const ZORMathPoint& point) { Fill(entry, point.AsVector()); }
};

// A rebuild measures the elements where they stand; where a placement is not finite, nothing can be
// measured.
bool StandAtFinitePlaces(const std::vector<ZORPathElement_var>& selections);
// Whether every number of the results is finite: one that is not says that nothing was measured.
bool IsFinite(const ZORBetweenResults& results);
bool IsFinite(const ZORItemResults& results);

// Each writes the dimensions of the measure and fills `outcome`. A failure changes neither.
HRESULT BuildBetween(MeasureBuild& build, const StoredInputs& inputs, BuildOutcome& outcome);
HRESULT BuildItem(MeasureBuild& build, const StoredInputs& inputs, BuildOutcome& outcome);

// Gives the label its first place; one that has a place may have been moved there by the user.
void PlaceLabelOnce(ZORISiDimension& dimension, const ZORMathVector& offset);

// An angle in degrees, the normal that it turns about, and the direction of its arc's middle.
struct OrientedAngle {
  double degrees;
  ZORMathVector normal;
  ZORMathVector direction;

  // The rest of the full turn, seen from the other side.
  OrientedAngle Reflex() const;
  // Positive when the dimension was last drawn from the other side; 0 for a new dimension.
  double OppositionTo(ZORISiDimension& dimension, const SelectionMotions& motions) const;
};
