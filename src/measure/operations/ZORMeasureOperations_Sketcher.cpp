/*
 * Measures 2D sketch elements by having equivalent 3D geometry answer in their place. Each
 * operation opens an `EquivalentGeometryScope`, gets one equivalent or a list, sets configuration
 * and position on its operations, and asks the question. `AskSingle`, `AskFirst` and `AskEach`
 * differ in which equivalents they ask, and the methods combine the answers or throw when there is
 * none. Answers must be plain values, because the equivalents do not outlive the scope. An angle
 * that cannot be had this way is worked out from the directions of two lines.
 */
#include "ZORMeasureOperations_Sketcher.h"

#include <algorithm>
#include <functional>

#include "LineAngle.h"
#include "MeasureCalls.h"
#include "Nearest.h"
#include "TemporaryGeometry.h"
#include "ZORI2DEquivalentGeometry.h"
#include "ZORScope.h"

namespace {

using Operations = ZORISiMeasureOperations;

// The 3D equivalents that one operation needs. They go with its container on every way out.
class EquivalentGeometryScope {
 public:
  // Keeps a reference, so the measured operations must outlive the scope.
  explicit EquivalentGeometryScope(Operations& measured) : measured_(measured) {}

  // Empty for anything but a 2D element, and after a host error.
  ZORGeometry_var Single(const ZORI2DEquivalentGeometry_var& element) {
    const std::vector<ZORGeometry_var> found =
        Query(element, &ZORI2DEquivalentGeometry::GetEquivalentGeometry);
    return found.empty() ? nullptr : found.front();
  }
  std::vector<ZORGeometry_var> List(const ZORI2DEquivalentGeometry_var& element) {
    return Query(element, &ZORI2DEquivalentGeometry::GetEquivalentGeometries);
  }

  // Has the operations of an equivalent answer, with the measured element's configuration and
  // position. Gives what `Attempt` gives; no operations count as a host error.
  template <class Question>
  auto Ask(const ZORISiMeasureOperations_var& equivalent, Question question) {
    // `Attempt` also covers the missing operations, so callers see one kind of empty answer
    // whatever went wrong.
    return Attempt([&] {
      if (!equivalent) throw ZORError("the element has no equivalent that can be measured");
      equivalent->SetConfiguration(measured_.GetConfiguration());
      equivalent->SetPosition(measured_.GetPosition());
      // `std::invoke` takes member pointers such as `&Operations::GetRadius` as well as lambdas
      // with arguments of their own.
      return std::invoke(question, *equivalent);
    });
  }

 private:
  // `kind` picks the single or the list query. Both return the same type, so a failed query can
  // fall back to an empty set of geometries.
  template <class Kind>
  std::vector<ZORGeometry_var> Query(const ZORI2DEquivalentGeometry_var& element, Kind kind) {
    if (!element) return {};
    const auto found = Attempt([&] { return std::invoke(kind, *element, *geometry_.Factory()); });
    return found.value_or(ZOREquivalentGeometries()).geometries;
  }

  Operations& measured_;
  TemporaryGeometry geometry_;
};

template <class Question>
auto AskSingle(Operations& measured, Question question) {
  // The scope is a local variable so that the equivalent lives until the answer has been made.
  EquivalentGeometryScope scope(measured);
  return scope.Ask(scope.Single(&measured), question);
}

template <class Question>
auto AskFirst(Operations& measured, Question question) {
  EquivalentGeometryScope scope(measured);
  const std::vector<ZORGeometry_var> equivalents = scope.List(&measured);
  return scope.Ask(equivalents.empty() ? nullptr : equivalents.front(), question);
}

// One answer, or none, for each equivalent that has operations.
template <class Question>
auto AskEach(Operations& measured, Question question) {
  EquivalentGeometryScope scope(measured);
  // An equivalent with operations that fails still gets an empty entry, so the size tells how many
  // were asked.
  std::vector<decltype(scope.Ask(nullptr, question))> answers;
  for (const ZORISiMeasureOperations_var equivalent : scope.List(&measured)) {
    if (equivalent) answers.push_back(scope.Ask(equivalent, question));
  }
  return answers;
}

// No value either when nothing was asked or when the last one failed, even if earlier ones
// answered.
template <class Answer>
std::optional<Answer> Last(const std::vector<std::optional<Answer>>& answers) {
  return answers.empty() ? std::nullopt : answers.back();
}

// Every pair starts from the caller's picks, which decide the end that an edge limit takes.
std::optional<PairDistance> NearestEquivalents(Operations& measured, const DistanceCall& call) {
  EquivalentGeometryScope scope(measured);
  const std::vector<ZORGeometry_var> others = scope.List(call.other);
  // A copy of the picks is passed to each pair. Without it, the end points found for one pair
  // would become the picks of the next.
  const PairDistance picks{.point1 = call.first.point, .point2 = call.second.point};
  Nearest<PairDistance> nearest;
  for (const ZORGeometry_var& own : scope.List(&measured)) {
    for (const ZORGeometry_var& other : others) {
      nearest.Offer(scope.Ask(own, [&](Operations& equivalent) {
        return MeasurePair(equivalent, other, call.otherPosition, call, picks);
      }));
    }
  }
  // Failed pairs are passed over and do not spoil the result: distances of 9, none, 4 and 4 give
  // the first 4.
  return nearest.Best();
}

// Both sides may be one object in two instances, so the other gets its position back.
ZORMathVector DirectionAt(Operations& line, const ZORMathTransformation& position) {
  // The earlier position is captured before the new one is set, and is restored after the
  // direction has been computed, also when that throws.
  const ScopeExit restore([&line, earlier = line.GetPosition()] { line.SetPosition(earlier); });
  line.SetPosition(position);
  return LineDirection(line);
}

}  // namespace

// The last equivalent decides; without an answer the element is no point.
int ZORMeasureOperations_Sketcher::IsAPoint() {
  return Last(AskEach(*this, &Operations::IsAPoint)).value_or(0);
}

int ZORMeasureOperations_Sketcher::IsAnEdge() {
  return Last(AskEach(*this, &Operations::IsAnEdge)).value_or(0);
}

ZORMathPoint ZORMeasureOperations_Sketcher::GetPointAtParam(double ratio) {
  return ValueOrThrow(
      Last(AskEach(*this, [ratio](Operations& curve) { return curve.GetPointAtParam(ratio); })));
}

// A single equivalent keeps the type it reports. Several count as a line if each is one, otherwise
// as a curve: line and line give a line, line and anything else a curve. An earlier equivalent
// that failed compares unequal to a line and so gives a curve, while a failed last one throws.
ZORSiMeasureEdgeType ZORMeasureOperations_Sketcher::GetEdgeType() {
  const auto types = AskEach(*this, &Operations::GetEdgeType);
  const ZORSiMeasureEdgeType last = ValueOrThrow(Last(types));
  const bool allLines =
      std::ranges::all_of(types, [](auto type) { return type == ZORSiMeasureEdgeType::Line; });
  return types.size() == 1 || allLines ? last : ZORSiMeasureEdgeType::Curve;
}

double ZORMeasureOperations_Sketcher::GetLength() {
  const auto lengths = AskEach(*this, &Operations::GetLength);
  // Without this check an element with no equivalents would have length 0 instead of an error.
  if (lengths.empty()) throw CreateMeasureError();
  double total = 0.0;
  // Lengths of 30 and 12.5 give 42.5. One missing length throws, since the total would be too
  // short.
  for (const std::optional<double>& length : lengths) total += ValueOrThrow(length);
  return total;
}

ZORMathPoint ZORMeasureOperations_Sketcher::GetPoint() {
  // A lambda is used because `GetPoint` also has a form with an output argument, which a bare
  // member pointer could not be told apart from.
  return ValueOrThrow(AskSingle(*this, [](Operations& point) { return point.GetPoint(); }));
}

ZORMathPoint ZORMeasureOperations_Sketcher::GetStartPoint() {
  return ValueOrThrow(AskFirst(*this, &Operations::GetStartPoint));
}

ZORMathPoint ZORMeasureOperations_Sketcher::GetEndPoint() {
  return ValueOrThrow(AskFirst(*this, &Operations::GetEndPoint));
}

// Asks the single equivalent, whereas `GetPointAtParam` takes the last of the list.
ZORMathVector ZORMeasureOperations_Sketcher::GetTangentAtParam(double ratio) {
  return ValueOrThrow(
      AskSingle(*this, [ratio](Operations& curve) { return curve.GetTangentAtParam(ratio); }));
}

double ZORMeasureOperations_Sketcher::GetRadius() {
  return ValueOrThrow(AskSingle(*this, &Operations::GetRadius));
}

double ZORMeasureOperations_Sketcher::GetAngle() {
  return ValueOrThrow(AskSingle(*this, &Operations::GetAngle));
}

ZORMathPoint ZORMeasureOperations_Sketcher::GetCenterPoint() {
  return ValueOrThrow(AskSingle(*this, &Operations::GetCenterPoint));
}

// The equivalent goes with the scope, but the copy is requested in the caller's container. Failure
// gives null, not an exception.
ZORBody* ZORMeasureOperations_Sketcher::GetDuplicatedBody(ZORIContainer_var& container,
                                                          ZORGeoFactory* factory,
                                                          ZORMathTransformation& position,
                                                          ZORExtend extent) {
  const auto duplicate = [&](Operations& equivalent) {
    return equivalent.GetDuplicatedBody(container, factory, position, extent);
  };
  return AskSingle(*this, duplicate).value_or(nullptr);
}

void ZORMeasureOperations_Sketcher::Intersect(ZORBaseUnknown* /*other*/,
                                              ZORMathTransformation& /*otherPosition*/,
                                              ZORGeoFactory* /*factory*/, int& /*count*/,
                                              ZORBaseUnknown*** /*points*/) {
  throw CreateMeasureError();
}

// If the other element is 2D as well, the equivalents of both sides are compared pair by pair.
// Otherwise the single equivalent of this element answers the whole call and writes straight to
// the caller's variables.
void ZORMeasureOperations_Sketcher::MeasureDistance(const DistanceCall& call) {
  if (ZORI2DEquivalentGeometry_var(call.other)) {
    ValueOrThrow(NearestEquivalents(*this, call)).WriteTo(call);
  } else if (!AskSingle(*this, [&](Operations& equivalent) { call.PassTo(equivalent); })) {
    throw CreateMeasureError();
  }
}

// The lines are tried only after the equivalents have failed.
void ZORMeasureOperations_Sketcher::MeasureAngle(const AngleCall& call) {
  if (!MeasureAngleOnEquivalents(call)) MeasureAngleOfLines(call);
}

bool ZORMeasureOperations_Sketcher::MeasureAngleOnEquivalents(const AngleCall& call) {
  EquivalentGeometryScope scope(*this);
  // Held in a handle from the same scope, because the call below carries just a raw pointer to it.
  const ZORGeometry_var otherEquivalent = scope.Single(call.other);
  // The copy has its own `other`, which can be replaced, but its references still lead to the
  // caller's angle and vectors.
  AngleCall onEquivalents = call;
  if (ZORI2DEquivalentGeometry_var(call.other)) onEquivalents.other = otherEquivalent;
  return scope.Ask(scope.Single(GetImpl()),
                   [&](Operations& equivalent) { onEquivalents.PassTo(equivalent); });
}

// Writes the angle alone.
void ZORMeasureOperations_Sketcher::MeasureAngleOfLines(const AngleCall& call) {
  const ZORISiMeasureOperations_var other = call.other;
  if (!other) throw CreateMeasureError();
  // Set before the edge type is asked, as that answer may come from geometry built with it.
  other->SetConfiguration(GetConfiguration());
  if (other->GetEdgeType() != ZORSiMeasureEdgeType::Line ||
      GetEdgeType() != ZORSiMeasureEdgeType::Line) {
    throw CreateMeasureError();
  }
  const ZORMathVector ownDirection = LineDirection(*this);
  const LineAngle angle(ownDirection, DirectionAt(*other, call.otherPosition));
  // Written before the side is looked at, so that this angle stands if the step below fails.
  call.angle = angle.Degrees();
  if (!angle.DependsOnSide()) return;

  // The outcome of `Attempt` is ignored on purpose: a failed distance leaves the angle as it is.
  Attempt([&] {
    PairDistance nearest;
    ZORMathVector components;
    // Uses outputs of its own, so the caller's picks stay as they were for the subtraction that
    // follows. Both lines count as infinite, since their nearest points may lie beyond the drawn
    // ends.
    DistanceBetween(call.other, call.otherPosition, call.first.mode, call.second.mode,
                    nearest.distance, components.x, components.y, components.z, nearest.point1,
                    nearest.point2, ZORExtend::Infinite, ZORExtend::Infinite,
                    /*fineElements=*/0);
    // The picks as seen from the nearest points give the sides. With the nearest point at the
    // origin, a pick at (5, 0, 0) gives that same vector, and one at (-5, 0, 0) gives the opposite
    // one.
    call.angle =
        angle.DegreesBetween(call.first.pick - nearest.point1, call.second.pick - nearest.point2);
  });
}
