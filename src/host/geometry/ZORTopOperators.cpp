#include "ZORTopOperators.h"

#include <BOPAlgo_PaveFiller.hxx>
#include <BOPAlgo_Section.hxx>
#include <BOPDS_DS.hxx>
#include <BOPDS_Iterator.hxx>
#include <BOPDS_Tools.hxx>
#include <BRepAlgoAPI_Section.hxx>
#include <BRepBuilderAPI_Copy.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRep_Tool.hxx>
#include <Precision.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Vertex.hxx>
#include <algorithm>
#include <set>

#include "Flat.h"
#include "Kernel.h"
#include "search/Crossings.h"

namespace {

using kernel::Flat;

// An arc of the curves in which two bodies meet ends in two crossings.
constexpr int kEndsOfAnArc = 2;

ZORBody_var PointBody(const ZORMathPoint& point) {
  if (!point.IsFinite()) throw ZORError("cannot make a vertex at a point that is not finite");
  return kernel::MakeBody(BRepBuilderAPI_MakeVertex(kernel::ToKernel(point)));
}

std::vector<TopoDS_Shape> VerticesAt(const std::vector<gp_XYZ>& points) {
  std::vector<TopoDS_Shape> vertices;
  vertices.reserve(points.size());
  for (const gp_XYZ& point : points) vertices.push_back(BRepBuilderAPI_MakeVertex(point).Shape());
  return vertices;
}

ZORBody_var EmptyBody() { return kernel::MakeBody(kernel::Assemble({})); }

ZORBody_var IntersectFlats(const Flat& first, const Flat& second, double resolution) {
  const ZORMathPoint meeting = kernel::MeetingPoint(first, second);
  if (first.Project(meeting).DistanceTo(second.Project(meeting)) > resolution) return EmptyBody();

  const bool parallel = first.IsParallelTo(second, kernel::kParallelFlats);
  if (first.isPlane && second.isPlane) {
    if (parallel) return EmptyBody();
    return Flat{meeting, first.direction.Cross(second.direction).Normalized()}.ToBody();
  }
  if (parallel) return (first.isPlane ? second : first).ToBody();
  return PointBody(meeting);
}

// The kernel would take a shape that is given twice for one operand.
TopoDS_Shape ToolFor(const TopoDS_Shape& first, const TopoDS_Shape& second) {
  return first.IsSame(second) ? BRepBuilderAPI_Copy(second).Shape() : second;
}

ZORBody_var IntersectShapes(const TopoDS_Shape& first, const TopoDS_Shape& second) {
  const TopoDS_Shape tool = ToolFor(first, second);
  BRepAlgoAPI_Section section(first, tool, /*PerformNow=*/false);
  section.SetNonDestructive(true);
  section.SetToFillHistory(false);
  section.Build();
  if (!section.IsDone() || section.HasErrors()) throw ZORError("cannot intersect the two bodies");
  return kernel::MakeBody(section.Shape());
}

// An edge and a face, by their places in a map of the cells of both operands.
using EdgeFacePair = std::pair<int, int>;

// Which edges of the operands of a section may meet which faces of the other: those whose facets
// come within the tolerances of the two, with room to spare. An edge or a face that is not a cell
// of an operand may meet any.
class EdgesAgainstFaces {
 public:
  EdgesAgainstFaces(const std::array<TopoDS_Shape, 2>& operands,
                    const std::vector<std::array<TopoDS_Shape, 2>>& near) {
    for (const TopoDS_Shape& operand : operands) {
      for (const TopAbs_ShapeEnum type : {TopAbs_EDGE, TopAbs_FACE})
        TopExp::MapShapes(operand, type, cells_);
    }
    for (const auto& [edge, face] : near)
      near_.insert({cells_.FindIndex(edge), cells_.FindIndex(face)});
  }

  bool MayMeet(const TopoDS_Shape& edge, const TopoDS_Shape& face) const {
    const int edgeIndex = cells_.FindIndex(edge);
    const int faceIndex = cells_.FindIndex(face);
    return edgeIndex == 0 || faceIndex == 0 || BRep_Tool::Degenerated(TopoDS::Edge(edge)) ||
           near_.contains({edgeIndex, faceIndex});
  }

 private:
  TopTools_IndexedMapOfShape cells_;
  std::set<EdgeFacePair> near_;
};

// The pairs of sub-shapes of the operands whose boxes meet, which the kernel's steps go through.
class BoxMeetings : public BOPDS_Iterator {
 public:
  static BOPDS_VectorOfPair& EdgesWithFaces(BOPDS_Iterator& meetings) {
    BOPDS_VectorOfVectorOfPair& byKind = meetings.*(&BoxMeetings::myLists);
    return byKind(BOPDS_Tools::TypeToInteger(TopAbs_EDGE, TopAbs_FACE));
  }
};

// The steps of the kernel's section that find where the edges and vertices of each shape meet the
// other, without the step that cuts the faces with each other: that took most of a section of two
// curved faces, and adds no vertex where the curves that it makes end on edges. Where an edge and
// a face are known to lie apart, the kernel is spared cutting the one with the other: that found
// nothing, and each other pair it cuts on its own, so that the rest of its work is the same.
class EdgeMeetings : public BOPAlgo_PaveFiller {
 public:
  void SpareApart(const EdgesAgainstFaces& apart) { apart_ = &apart; }

 protected:
  void PerformEF(const Message_ProgressRange& range) override {
    if (apart_ != nullptr) SpareEdgesApartFromFaces();
    BOPAlgo_PaveFiller::PerformEF(range);
  }

  void PerformFF(const Message_ProgressRange& /*range*/) override {}

 private:
  void SpareEdgesApartFromFaces() {
    BOPDS_VectorOfPair& pairs = BoxMeetings::EdgesWithFaces(*myIterator);
    BOPDS_VectorOfPair kept;
    for (BOPDS_VectorOfPair::Iterator pair(pairs); pair.More(); pair.Next()) {
      int index1 = 0;
      int index2 = 0;
      pair.Value().Indices(index1, index2);
      const TopoDS_Shape* edge = &myDS->Shape(index1);
      const TopoDS_Shape* face = &myDS->Shape(index2);
      if (edge->ShapeType() != TopAbs_EDGE) std::swap(edge, face);
      if (apart_->MayMeet(*edge, *face)) kept.Append(pair.Value());
    }
    pairs = kept;
  }

  const EdgesAgainstFaces* apart_ = nullptr;
};

// Room beyond the tolerances of the two operands within which an edge and a face count as near,
// in millimetres: facets tell where a curved piece lies only to about their sag.
constexpr double kNearBeyondTolerances = 0.01;

// The largest tolerance of the vertices, edges and faces of the shapes.
double MaxTolerance(const std::array<TopoDS_Shape, 2>& shapes) {
  double most = 0;
  for (const TopoDS_Shape& shape : shapes) {
    for (const TopAbs_ShapeEnum type : {TopAbs_VERTEX, TopAbs_EDGE, TopAbs_FACE})
      most = std::max(most, BRep_Tool::MaxTolerance(shape, type));
  }
  return most;
}

// The vertices of the kernel's section of the two, as its first steps mark them; none where those
// fail. The section's settings are the kernel's defaults, as they are for `IntersectShapes`.
std::optional<std::vector<gp_XYZ>> CornersOnEdges(search::ShapeIndex& firstIndex,
                                                  search::ShapeIndex& secondIndex,
                                                  const TopoDS_Shape& first,
                                                  const TopoDS_Shape& second) {
  const std::array operands{first, ToolFor(first, second)};
  TopTools_ListOfShape arguments;
  for (const TopoDS_Shape& operand : operands) arguments.Append(operand);
  EdgeMeetings meetings;
  const double reach = 2 * MaxTolerance(operands) + meetings.FuzzyValue() + kNearBeyondTolerances;
  const EdgesAgainstFaces apart(operands, search::EdgesNearFaces(firstIndex, secondIndex, reach));
  meetings.SpareApart(apart);
  meetings.SetArguments(arguments);
  meetings.SetNonDestructive(true);
  meetings.Perform();
  if (meetings.HasErrors()) return std::nullopt;
  BOPAlgo_Section section;
  section.SetArguments(arguments);
  section.SetToFillHistory(false);
  section.PerformWithFiller(meetings);
  if (section.HasErrors()) return std::nullopt;
  const TopTools_IndexedMapOfShape vertices = kernel::MapCells(section.Shape(), ZORCell::kVertex);
  std::vector<gp_XYZ> corners;
  corners.reserve(vertices.Extent());
  for (int i = 1; i <= vertices.Extent(); ++i)
    corners.push_back(BRep_Tool::Pnt(TopoDS::Vertex(vertices(i))).XYZ());
  return corners;
}

}  // namespace

ZORBody_var ZORCreateTopVertex(ZORGeoFactory& factory, const ZORMathPoint& point) {
  return factory.Hold(PointBody(point));
}

ZORBody_var ZORCreateTopWire(ZORGeoFactory& factory, const ZORCurve& curve,
                             const ZORCrvLimits& limits) {
  const bool isInfinite =
      std::holds_alternative<ZORMathLine>(curve.GetMathForm()) && limits == curve.GetMaxLimits();
  return factory.Hold(kernel::Call("make a wire on the curve", [&] {
    BRepBuilderAPI_MakeEdge edge(curve.GetKernel()->curve, limits.low, limits.high);
    return kernel::MakeBody(edge.Shape(), isInfinite);
  }));
}

ZORBody_var ZORCreateTopSkin(ZORGeoFactory& factory, const ZORSurface& surface,
                             const ZORSurLimits& limits) {
  const bool isInfinite =
      surface.IsATypeOf(ZORGeometricType::Plane) && limits == ZORPlane::kMaxLimits;
  return factory.Hold(kernel::Call("make a face on the surface", [&] {
    BRepBuilderAPI_MakeFace face(surface.GetKernel()->surface, limits.low.u, limits.high.u,
                                 limits.low.v, limits.high.v, Precision::Confusion());
    return kernel::MakeBody(face.Shape(), isInfinite);
  }));
}

ZORBody_var ZORCreateDynTransformation(ZORGeoFactory& factory, const ZORBody& body,
                                       const ZORMathTransformation& transformation) {
  return factory.Hold(kernel::Call("move the body", [&] {
    // A rigid move shares the geometry; only a scale or a mirror copies it.
    BRepBuilderAPI_Transform moved(kernel::ShapeOf(body), kernel::ToKernel(transformation));
    return kernel::MakeBody(moved.Shape(), body.IsInfinite());
  }));
}

ZORBody_var ZORCreateTopIntersect(ZORGeoFactory& factory, const ZORBody& first,
                                  const ZORBody& second) {
  return factory.Hold(kernel::Call("intersect the two bodies", [&] {
    const std::optional<Flat> firstFlat = Flat::Of(first);
    const std::optional<Flat> secondFlat = Flat::Of(second);
    if (firstFlat && secondFlat) {
      return IntersectFlats(*firstFlat, *secondFlat, factory.GetResolution());
    }
    return IntersectShapes(kernel::ShapeNear(first, second), kernel::ShapeNear(second, first));
  }));
}

ZORBody_var ZORCreateTopCrossings(ZORGeoFactory& factory, const ZORBody& first,
                                  const ZORBody& second) {
  return factory.Hold(kernel::Call("intersect the two bodies", [&] {
    search::ShapeIndex firstIndex(kernel::ShapeOf(first));
    search::ShapeIndex secondIndex(kernel::ShapeOf(second));
    const std::vector<gp_XYZ> crossings =
        search::Crossings(firstIndex, secondIndex, factory.GetResolution());
    return kernel::MakeBody(kernel::Assemble(VerticesAt(crossings)));
  }));
}

namespace {

struct FoundCorners {
  std::vector<gp_XYZ> points;
  // The kernel found them, in an order of its own that is not that of its whole section.
  bool outOfOrder = false;
};

// The corners of two finite bodies, without the kernel's whole section where it can be spared; none
// where it cannot.
std::optional<FoundCorners> CornersWithoutSection(ZORGeoFactory& factory, const ZORBody& first,
                                                  const ZORBody& second) {
  const auto found = [&]() -> std::optional<FoundCorners> {
    search::ShapeIndex firstIndex(kernel::ShapeOf(first));
    search::ShapeIndex secondIndex(kernel::ShapeOf(second));
    search::Corners corners = search::FindCorners(firstIndex, secondIndex, factory.GetResolution());
    // Fewer crossings than the ends of one arc: the bodies touch, or meet along closed curves only.
    if (std::ssize(corners.crossings) < kEndsOfAnArc) return std::nullopt;
    switch (corners.work) {
      case search::CornerWork::kNone:
        return FoundCorners{std::move(corners.crossings)};
      case search::CornerWork::kEdges: {
        std::optional<std::vector<gp_XYZ>> onEdges = CornersOnEdges(
            firstIndex, secondIndex, kernel::ShapeOf(first), kernel::ShapeOf(second));
        if (!onEdges) return std::nullopt;
        return FoundCorners{std::move(*onEdges), /*outOfOrder=*/true};
      }
      case search::CornerWork::kFaces:
        break;
    }
    return std::nullopt;
  };
  return Attempt([&] { return kernel::Call("find where the two bodies cross", found); })
      .value_or(std::nullopt);
}

// Whether two different corners are equally near to `pick` and nearer than any other.
bool NearestTie(const std::vector<gp_XYZ>& corners, const ZORMathPoint& pick) {
  std::optional<gp_XYZ> nearest;
  double least = 0;
  bool tie = false;
  for (const gp_XYZ& corner : corners) {
    const double distance = ZORMathPoint(corner.X(), corner.Y(), corner.Z()).DistanceTo(pick);
    if (nearest && distance == least && !corner.IsEqual(*nearest, 0)) tie = true;
    if (nearest && distance >= least) continue;
    nearest = corner;
    least = distance;
    tie = false;
  }
  return tie;
}

ZORBody_var BodyOfCorners(ZORGeoFactory& factory, const std::vector<gp_XYZ>& corners) {
  return factory.Hold(kernel::MakeBody(kernel::Assemble(VerticesAt(corners))));
}

}  // namespace

ZORBody_var ZORCreateTopCorners(ZORGeoFactory& factory, const ZORBody& first,
                                const ZORBody& second) {
  if (first.IsInfinite() || second.IsInfinite())
    return ZORCreateTopIntersect(factory, first, second);
  // Where the corners cannot be found, the kernel's section may still cut the two.
  const std::optional<FoundCorners> corners = CornersWithoutSection(factory, first, second);
  if (!corners) return ZORCreateTopIntersect(factory, first, second);
  return BodyOfCorners(factory, corners->points);
}

ZORBody_var ZORCreateTopCornersNear(ZORGeoFactory& factory, const ZORBody& first,
                                    const ZORBody& second, const ZORMathPoint& pick) {
  if (first.IsInfinite() || second.IsInfinite())
    return ZORCreateTopIntersect(factory, first, second);
  const std::optional<FoundCorners> corners = CornersWithoutSection(factory, first, second);
  if (!corners || (corners->outOfOrder && NearestTie(corners->points, pick)))
    return ZORCreateTopIntersect(factory, first, second);
  return BodyOfCorners(factory, corners->points);
}
