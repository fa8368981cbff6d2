// The build of a between measure: a distance, and an angle when two edges make one.

#include "FeatureSupport.h"
#include "MeasureBuild.h"
#include "MeasureExactness.h"
#include "ZORApplicationFrame.h"
#include "ZORMeasureCalculations.h"
#include "ZORMeasureFlags.h"

namespace {

using Segment = std::array<ZORMathPoint, 2>;

bool ShowsInfiniteElement(ZORISiDimension& distance, int sideIndex) {
  for (int number = 1; number <= kInfiniteDisplayVectorsPerSide; ++number) {
    ZORMathVector vector;
    distance.GetInfiniteDisplayVector(sideIndex * kInfiniteDisplayVectorsPerSide + number, vector);
    if (!vector.IsZero()) return true;
  }
  return false;
}

class BetweenBuild {
 public:
  BetweenBuild(MeasureBuild& build, const StoredInputs& inputs)
      : build_(build),
        measure_(*build.measure),
        inputs_(inputs),
        byHost_(!build.record),
        distance_(measure_.GetDimension(0)),
        angle_(measure_.GetNbDimensions() == 2 ? measure_.GetDimension(1) : nullptr) {}

  HRESULT Run(BuildOutcome& outcome) {
    if (byHost_) {
      if (const Rebuilt rebuilt = Compute(); rebuilt != Rebuilt::Measured) {
        TellWhy(rebuilt);
        return E_FAIL;
      }
    }
    results_ = build_.record->GetBetweenResults();
    placement_ = build_.record->ComputeBetweenAnnotation(KeepsSmallestAngle());
    results_.angle = placement_.angle;

    measure_.SetSelectionPoints(1, inputs_.sides[0].pick);
    measure_.SetSelectionPoints(2, inputs_.sides[1].pick);
    WriteDistance();
    if (placement_.hasArc) {
      WriteAngle();
    } else {
      RemoveDimension(angle_);
    }
    Conclude(outcome);
    return S_OK;
  }

 private:
  bool KeepsSmallestAngle() const { return inputs_.flags[BetweenFlag::SmallestAngle] == 1; }

  int DistanceKind() const {
    if (inputs_.flags[BetweenFlag::MaximumDistance]) return kMaximumBothWays;
    return inputs_.flags[BetweenFlag::MaximumDistance1To2] ? kMaximumFromFirst : kMinimumDistance;
  }

  // How a rebuild by the host ended.
  enum class Rebuilt { Measured, NotMeasured, NotExact };

  static void TellWhy(Rebuilt rebuilt) {
    if (rebuilt == Rebuilt::NotExact) {
      KEL_DlgNotify("ZORDlgMeasureEdgeDialog", "Information", "MeasureNotExact");
    } else {
      KEL_DlgNotify("ZORDlgMeasureBtwnDialog", "Information", "MaxDistanceNoSolution");
    }
  }

  Rebuilt Compute() {
    ZORPathElement* path1 = build_.selections[0];
    ZORPathElement* path2 = build_.selections[1];
    const auto& [first, second] = inputs_.sides;
    const ZORMathPoint vertex =
        angle_ ? inputs_.motions.Carry(0, angle_->GetPoint3()) : ZORMathPoint();
    ZORMeasureComputation& record = build_.record.emplace();
    record.InitBetween(path1, path2, first.extent, second.extent, first.mode, second.mode,
                       first.pick, second.pick, vertex, inputs_.calculationMode, true,
                       inputs_.configuration, inputs_.onlyShown);
    record.SetMeasureWithGeometryType(inputs_.geometryTypeStatus);
    if (FAILED(record.Compute(DistanceKind()))) return Rebuilt::NotMeasured;

    // The record reports success also without a value, an element against itself among others:
    // its zeros or its marker would pass for a distance.
    const ZORBetweenResults results = record.GetBetweenResults();
    // From finite places the engine gives no distance beyond the largest that it measures, so no
    // result that is not finite is known to come here; should one come, it is no value either.
    if (results.distanceType == ZORSiCalculationType::NotComputed || !IsFinite(results)) {
      return Rebuilt::NotMeasured;
    }
    // The engine measures two products approximately where its switch is not set, whatever the
    // mode asks for.
    if (!IsExactEnough(inputs_.calculationMode, results.distanceType, path1, path2)) {
      return Rebuilt::NotExact;
    }
    return Rebuilt::Measured;
  }

  // Where the extension line or the symbol of an infinite element starts, on side 0 or 1.
  Segment EntityPoints(int index) const {
    const bool first = index == 0;
    if ((first ? placement_.edgeType1 : placement_.edgeType2) == ZORSiMeasureEdgeType::Line) {
      return first ? Segment{placement_.start1, placement_.end1}
                   : Segment{placement_.start2, placement_.end2};
    }
    // The command's points are not known to a rebuild; the symbol must not be tied to the origin.
    if (byHost_ && ShowsInfiniteElement(*distance_, index)) {
      const Segment ends = DistanceKind() == kMinimumDistance
                               ? Segment{results_.point1, results_.point2}
                               : Segment{results_.maximumPoint1, results_.maximumPoint2};
      return {ends[index], ends[index]};
    }
    return build_.graphics[index].entityPoints;
  }

  void WriteDistance() {
    if (!distance_) {
      const bool hasAngle = results_.angle != kNoResult;
      distance_ =
          AppendDimension(measure_, hasAngle ? kDistanceWithAngleDimension : kDistanceDimension,
                          results_.distanceType);
    }
    if (!distance_) return;

    const double alongCurve = results_.sectionCurveValue;
    distance_->SetValue(results_.distance);
    distance_->SetValue2(alongCurve != 0.0 ? alongCurve : results_.angle);
    distance_->SetDistancesMax(results_.maximumDistance);
    distance_->SetPointsDistMax(results_.maximumPoint1, results_.maximumPoint2);
    distance_->SetPoints(results_.point1, results_.point2,
                         inputs_.toResultFrame * results_.components);
    WriteDistanceGraphics();
  }

  void WriteDistanceGraphics() {
    const Segment first = EntityPoints(0);
    const Segment second = EntityPoints(1);
    distance_->SetEntityPoints(first[0], first[1], second[0], second[1]);
    for (const int side : {1, 2}) {
      distance_->SetShowAxisVector(side, build_.graphics[side - 1].showAxisVector);
      distance_->SetAxisVector(side, build_.graphics[side - 1].axisVector);
    }
    PlaceLabelOnce(*distance_, placement_.offset);
    distance_->SetOffset1(placement_.planeNormal, ZORNotify::Yes);
    int number = 0;
    for (const ZORMathVector& vector : build_.infiniteDisplayVectors) {
      distance_->SetInfiniteDisplayVector(++number, vector);
    }
  }

  void WriteAngle() {
    measure_.SetSelectionPoints(1, placement_.arcEnd1);
    measure_.SetSelectionPoints(2, placement_.arcEnd2);
    if (!angle_) angle_ = AppendDimension(measure_, kAngleBetweenDimension, results_.angleType);
    if (!angle_) return;

    OrientedAngle angle{results_.angle, placement_.arcAxis, placement_.initialDirection};
    if (angle.OppositionTo(*angle_, inputs_.motions) > 0.0 && !KeepsSmallestAngle()) {
      angle = angle.Reflex();
    }
    results_.angle = angle.degrees;

    angle_->SetCalcType(results_.angleType, ZORNotify::No);
    angle_->SetValue(angle.degrees);
    angle_->SetValue2(placement_.arcRadius);
    angle_->SetShowValue2(false, ZORNotify::No);
    angle_->SetPoints(placement_.arcEnd1, placement_.arcEnd2, placement_.arcCentre);
    angle_->SetOffset1(angle.normal, ZORNotify::No);
    angle_->SetOffset2({}, ZORNotify::No);
    angle_->SetOffset3(angle.direction, ZORNotify::No);
    angle_->SetEntityPoints(placement_.start1, placement_.end1, placement_.start2, placement_.end2);
    angle_->SetLeaderLineOverlays(placement_.leaderOverlay1, placement_.leaderOverlay2);
    angle_->SetInitialDirection(angle.direction);
    angle_->SetShowPoint3(false, ZORNotify::Yes);
  }

  // Only what was measured is published: the zeros that stand for the other kind of distance, or
  // for the angle that a maximum never computes, would pass for results. The ends of the maximum
  // stay absolute.
  void Conclude(BuildOutcome& outcome) const {
    using enum ZORMeasParamRhu;
    const ZORMathTransformation& toFrame = inputs_.toResultFrame;
    outcome.Fill(Direction, toFrame * results_.components);
    if (DistanceKind() == kMinimumDistance) {
      outcome.Fill(Length, results_.distance);
      outcome.Fill(Point1, toFrame * results_.point1);
      outcome.Fill(Point2, toFrame * results_.point2);
      if (results_.angle != kNoResult) outcome.Fill(Angle, results_.angle);
    } else {
      outcome.Fill(DistanceMax, results_.maximumDistance);
      outcome.Fill(PointMax1, results_.maximumPoint1);
      outcome.Fill(PointMax2, results_.maximumPoint2);
    }
    outcome.calculationType = results_.distanceType;
    outcome.edgeTypes = {placement_.edgeType1, placement_.edgeType2};
  }

  MeasureBuild& build_;
  ZORISiMeasure& measure_;
  const StoredInputs& inputs_;
  const bool byHost_;
  ZORISiDimension_var distance_;
  ZORISiDimension_var angle_;
  ZORBetweenResults results_;
  ZORBetweenAnnotation placement_;
};

}  // namespace

HRESULT BuildBetween(MeasureBuild& build, const StoredInputs& inputs, BuildOutcome& outcome) {
  return BetweenBuild(build, inputs).Run(outcome);
}
