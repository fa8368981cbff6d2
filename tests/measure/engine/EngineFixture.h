/*
 * Gives the engine tests their selections: paths built from loose elements, elements whose answers
 * a test scripts, and geometry added to a model and picked back by position. EngineTest holds the
 * model and the engine, so what one test adds is gone in the next, because GoogleTest makes a new
 * fixture object for each test. A test passes its paths to engine_, or wraps two of them in Side
 * records for Between, which runs a whole computation and hands back the finished record.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "MathChecks.h"
#include "ZOR3DBagRep.h"
#include "ZOR3DGeomRep.h"
#include "ZORExtISiMeasureOperations.h"
#include "ZORExtIVisu.h"
#include "ZORIMeasurableInContext.h"
#include "ZORISiResults.h"
#include "ZORMeasureCalculations.h"
#include "ZORMeasureComputation.h"
#include "ZORModelBuilder.h"

using Calc = ZORMeasModeOfCalc;
using Mode = ZORMeasSelectionMode;
using Type = ZORSiCalculationType;

inline constexpr auto kFinite = ZORExtent::Finite;
inline constexpr auto kInfinite = ZORExtent::Infinite;

inline ZORPathElement_var PathOf(const std::vector<ZORBaseUnknown_var>& elements) {
  return MakeRef<ZORPathElement>(elements);
}

inline ZORRep_var Polyline(const std::vector<ZORMathPoint>& points) {
  return MakeRef<ZOR3DCurveRep>(points);
}

// A selection with nothing but a picture.
inline ZORPathElement_var Mark(const ZORMathPoint& point) {
  return PathOf({MakeRef<ZOR3DPointRep>(point)});
}

// In z = 0.
inline shapes::Body Rectangle(double left, double right, double low, double high) {
  return shapes::Polygon({{left, low, 0}, {right, low, 0}, {right, high, 0}, {left, high, 0}});
}

// An element whose operations refuse everything, and may have a geometry equivalent.
class Stubborn : public ZORExtISiMeasureOperations, public ZORI3DGeoVisu {
 public:
  explicit Stubborn(ZORRep_var rep) : rep_(std::move(rep)) {}

  ZORRep* GiveRep() override { return rep_; }
  ZORRep* GetRep() override { return rep_; }
  ZORGeometry* GetGeometryEquivalent() override { return equivalent(); }

  // Called at the time of each request, so a test can assign another function after building the
  // element. Until then the answer is null, which means no equivalent.
  std::function<ZORGeometry*()> equivalent = [] { return nullptr; };

 private:
  ZORRep_var rep_;
};

// Recognised by its type: it has no viewer and drops the measures it is given, so a path can start
// at a section result without a real section behind it.
class SectionResult : public ZORModelForRep3D, public ZORISiSectionResult {
 public:
  using ZORModelForRep3D::ZORModelForRep3D;

  ZORViewer* GetViewer() override { return nullptr; }
  void AddMeasure(const ZORVar<ZORISpecObject>&, ZORNotify) override {}
  void RemoveMeasure(const ZORVar<ZORISpecObject>&, ZORNotify) override {}
};

// An element whose measurable knows only what a test gives it.
class Scripted : public ZORModelForRep3D, public ZORIMeasurableCircle {
 public:
  explicit Scripted(ZORMeasurableName itsName, ZORRep_var rep = nullptr)
      : ZORModelForRep3D(std::move(rep)), name(itsName) {}

  ZORMeasurableKind GetKind() override { return ZORMeasurableKind::Exact; }
  Type GetCalculationType() override { return type; }
  std::optional<ZORMeasurableName> GetMeasurableName() override { return name; }
  std::string_view GetInterfaceName() override {
    return name == ZORMeasurableName::Circle ? ZORIMeasurableCircle::ClassName() : "";
  }
  // Setting radius also switches this to true, so a scripted circle changes two answers at once.
  bool RefinesFacettedMeasure() override { return radius.has_value(); }
  void SetAxisSystem(const ZORMathAxis&) override {}
  const ZORMathAxis& GetAxisSystem() override { return ZORMathOIJK; }
  std::optional<ZORMathPoint> GetPoint() override { return {}; }
  std::optional<ZORMathPoint> GetCenter() override { return ZORMathPoint(); }
  std::optional<double> GetRadius() override { return radius; }
  std::optional<ZORMathVector> GetAxis() override { return ZORMathK; }
  std::optional<double> GetAngle() override { return {}; }
  std::optional<double> GetLength() override { return length; }
  std::optional<ZORMeasuredCurvePoints> GetPoints() override { return points; }
  std::optional<ZORMeasuredArea> GetArea() override { return area; }
  std::optional<double> GetPerimeter() override { return {}; }
  std::optional<ZORMathPlane> GetPlane() override { return {}; }
  std::optional<ZORMeasuredVolume> GetVolume() override { return volume; }
  std::optional<ZORMathAxis> GetMeasuredAxisSystem() override { return {}; }

  ZORMeasurableName name;
  Type type = Type::Exact;
  // Left empty, these five make the matching getter answer that it has no value; a test fills in
  // just what its case needs.
  std::optional<double> radius;
  std::optional<double> length;
  std::optional<ZORMeasuredCurvePoints> points;
  std::optional<ZORMeasuredArea> area;
  std::optional<ZORMeasuredVolume> volume;
};

struct Side {
  ZORPathElement_var path;
  Mode mode = Mode::AnyGeometry;
  ZORMathPoint pick{};
  ZORExtent extent = kFinite;
};

class EngineTest : public testing::Test {
 protected:
  ZORPathElement_var AddEdge(const ZORMathPoint& start, const ZORMathPoint& end) {
    // One counter serves edges and points, so names do not repeat within a test: an edge followed
    // by a vertex gives Edge1 and Point2.
    model_.AddGeometry("Edge" + std::to_string(++count_), shapes::Segment(start, end));
    // Picks at two fifths of the length, inside the segment: from {0, 0, 50} to {8, 0, 50} the
    // pick is {3.2, 0, 50}.
    return model_.Edge(start + (end - start) * 0.4);
  }

  ZORPathElement_var AddVertex(const ZORMathPoint& point) {
    model_.AddGeometry("Point" + std::to_string(++count_), shapes::Point(point));
    return model_.Vertex(point);
  }

  static ZORMeasureComputation Between(const Side& first, const Side& second,
                                       int kind = kMinimumDistance) {
    ZORMeasureComputation record;
    record.InitBetween(first.path, second.path, first.extent, second.extent, first.mode,
                       second.mode, first.pick, second.pick, {}, Calc::ExactElseApproximate, true,
                       nullptr, false);
    // A failed computation is reported here but does not stop the test; the record is returned all
    // the same.
    EXPECT_EQ(record.Compute(kind), S_OK);
    return record;
  }

  ZORModelBuilder model_;
  ZORMeasureCalculations engine_;

 private:
  int count_ = 0;
};
