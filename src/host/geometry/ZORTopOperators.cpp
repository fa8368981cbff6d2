#include "ZORTopOperators.h"

#include <BOPAlgo_PaveFiller.hxx>
#include <BOPAlgo_Section.hxx>
#include <BOPAlgo_SectionAttribute.hxx>
#include <BOPDS_DS.hxx>
#include <BOPDS_Iterator.hxx>
#include <BOPDS_Tools.hxx>
#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepAlgoAPI_Section.hxx>
#include <BRepBuilderAPI_Copy.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRep_Tool.hxx>
#include <Precision.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Vertex.hxx>
#include <algorithm>
#include <limits>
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

// Two cells, by their places in a map of the cells of both operands, the lesser first.
using CellPair = std::pair<int, int>;

// Which vertices, edges and faces of the operands of a section may meet which of the other: those
// whose facets come within the tolerances of the two, with room to spare. A cell that the map
// does not hold, as of an operand that the kernel is handed as a copy, may meet any.
class NearCells {
 public:
  NearCells(const std::array<TopoDS_Shape, 2>& operands,
            const std::vector<std::array<TopoDS_Shape, 2>>& near) {
    for (const TopoDS_Shape& operand : operands) {
      for (const TopAbs_ShapeEnum type : {TopAbs_VERTEX, TopAbs_EDGE, TopAbs_FACE})
        TopExp::MapShapes(operand, type, cells_);
    }
    for (const auto& [cell1, cell2] : near)
      near_.insert(PairOf(cells_.FindIndex(cell1), cells_.FindIndex(cell2)));
  }

  bool MayMeet(const TopoDS_Shape& cell1, const TopoDS_Shape& cell2) const {
    const int index1 = cells_.FindIndex(cell1);
    const int index2 = cells_.FindIndex(cell2);
    return index1 == 0 || index2 == 0 || IsCollapsed(cell1) || IsCollapsed(cell2) ||
           near_.contains(PairOf(index1, index2));
  }

 private:
  static CellPair PairOf(int index1, int index2) { return std::minmax(index1, index2); }

  // The search leaves out edges that collapse to a point.
  static bool IsCollapsed(const TopoDS_Shape& cell) {
    return cell.ShapeType() == TopAbs_EDGE && BRep_Tool::Degenerated(TopoDS::Edge(cell));
  }

  TopTools_IndexedMapOfShape cells_;
  std::set<CellPair> near_;
};

// The pairs of sub-shapes of the operands whose boxes meet, by kind, which the kernel's steps go
// through.
class BoxMeetings : public BOPDS_Iterator {
 public:
  static BOPDS_VectorOfPair& Of(BOPDS_Iterator& meetings, TopAbs_ShapeEnum type1,
                                TopAbs_ShapeEnum type2) {
    BOPDS_VectorOfVectorOfPair& byKind = meetings.*(&BoxMeetings::myLists);
    return byKind(BOPDS_Tools::TypeToInteger(type1, type2));
  }
};

// The kernel's steps of a section, which spare it meeting the vertices and edges of one operand
// with the edges and faces of the other where these are known to lie apart: that found nothing,
// and each other pair it meets on its own, so that the rest of its work is the same.
class SparingFiller : public BOPAlgo_PaveFiller {
 public:
  void Spare(const NearCells& near) { near_ = &near; }

 protected:
  void PerformVE(const Message_ProgressRange& range) override {
    SpareApart(TopAbs_VERTEX, TopAbs_EDGE);
    BOPAlgo_PaveFiller::PerformVE(range);
  }

  void PerformEE(const Message_ProgressRange& range) override {
    SpareApart(TopAbs_EDGE, TopAbs_EDGE);
    BOPAlgo_PaveFiller::PerformEE(range);
  }

  void PerformVF(const Message_ProgressRange& range) override {
    SpareApart(TopAbs_VERTEX, TopAbs_FACE);
    BOPAlgo_PaveFiller::PerformVF(range);
  }

  void PerformEF(const Message_ProgressRange& range) override {
    SpareApart(TopAbs_EDGE, TopAbs_FACE);
    BOPAlgo_PaveFiller::PerformEF(range);
  }

 private:
  void SpareApart(TopAbs_ShapeEnum type1, TopAbs_ShapeEnum type2) {
    if (near_ == nullptr) return;
    BOPDS_VectorOfPair& pairs = BoxMeetings::Of(*myIterator, type1, type2);
    BOPDS_VectorOfPair kept;
    for (BOPDS_VectorOfPair::Iterator pair(pairs); pair.More(); pair.Next()) {
      int index1 = 0;
      int index2 = 0;
      pair.Value().Indices(index1, index2);
      if (near_->MayMeet(myDS->Shape(index1), myDS->Shape(index2))) kept.Append(pair.Value());
    }
    pairs = kept;
  }

  const NearCells* near_ = nullptr;
};

// The steps of the kernel's section that find where the edges and vertices of each shape meet the
// other, without the step that cuts the faces with each other: that took most of a section of two
// curved faces, and adds no vertex where the curves that it makes end on edges.
class EdgeMeetings : public SparingFiller {
 protected:
  void PerformFF(const Message_ProgressRange& /*range*/) override {}
};

// Below this sine a line counts as square to a plane, or two as parallel: the kernel cuts them in
// closed form as such.
constexpr double kSquareSine = 1e-12;
// How far off a plane or an axis a circle may lie and still be the cut of the two, in millimetres;
// well within what the kernel takes as one.
constexpr double kOnCut = 1e-9;

// The axis of a surface that a plane square to it cuts in one circle.
std::optional<gp_Ax1> AxisOfRound(const BRepAdaptor_Surface& surface) {
  switch (surface.GetType()) {
    case GeomAbs_Cylinder:
      return surface.Cylinder().Axis();
    case GeomAbs_Cone:
      return surface.Cone().Axis();
    default:
      return std::nullopt;
  }
}

bool AreParallel(const gp_Dir& first, const gp_Dir& second) {
  return first.XYZ().CrossMagnitude(second.XYZ()) <= kSquareSine;
}

// How far along the axis of its cylinder or cone a face reaches each way, from the axis' origin;
// nothing where an edge is neither a line nor a circle about the axis. The way along the axis runs
// straight in the face's parameters, so the face reaches no farther than its edges.
std::optional<std::pair<double, double>> ReachAlong(const TopoDS_Face& round, const gp_Ax1& axis) {
  std::pair<double, double> reach{std::numeric_limits<double>::infinity(),
                                  -std::numeric_limits<double>::infinity()};
  const auto add = [&](const gp_Pnt& point) {
    const double along = gp_Vec(axis.Location(), point).Dot(gp_Vec(axis.Direction()));
    reach = {std::min(reach.first, along), std::max(reach.second, along)};
  };
  for (TopExp_Explorer edges(round, TopAbs_EDGE); edges.More(); edges.Next()) {
    const TopoDS_Edge& edge = TopoDS::Edge(edges.Current());
    if (BRep_Tool::Degenerated(edge)) {
      for (TopExp_Explorer ends(edge, TopAbs_VERTEX); ends.More(); ends.Next())
        add(BRep_Tool::Pnt(TopoDS::Vertex(ends.Current())));
      continue;
    }
    const BRepAdaptor_Curve curve(edge);
    if (curve.GetType() == GeomAbs_Line) {
      add(curve.Value(curve.FirstParameter()));
      add(curve.Value(curve.LastParameter()));
    } else if (curve.GetType() == GeomAbs_Circle &&
               AreParallel(curve.Circle().Axis().Direction(), axis.Direction())) {
      add(curve.Circle().Location());
    } else {
      return std::nullopt;
    }
  }
  return reach;
}

// Whether the plane of one face cuts the surface of the other, a cylinder or a cone square to it,
// in a circle that is an edge of the other, and the other lies on one side of the plane: the
// kernel's cut of the two faces then runs along that edge, and it keeps the edge for it, which the
// steps that meet edges with faces find. Cutting the two adds nothing to the section. Where the
// face reaches across the plane, the plane cuts it inside too.
bool CutIsAnEdge(const TopoDS_Face& flat, const TopoDS_Face& round) {
  const BRepAdaptor_Surface plane(flat, /*Restriction=*/false);
  const BRepAdaptor_Surface surface(round, /*Restriction=*/false);
  const std::optional<gp_Ax1> axis = AxisOfRound(surface);
  if (plane.GetType() != GeomAbs_Plane || !axis) return false;
  const gp_Pln cut = plane.Plane();
  if (!AreParallel(axis->Direction(), cut.Axis().Direction())) return false;
  const std::optional<std::pair<double, double>> reach = ReachAlong(round, *axis);
  const double cutAt = gp_Vec(axis->Location(), cut.Location()).Dot(gp_Vec(axis->Direction()));
  if (!reach || (reach->first < cutAt - kOnCut && reach->second > cutAt + kOnCut)) return false;
  for (TopExp_Explorer edges(round, TopAbs_EDGE); edges.More(); edges.Next()) {
    const TopoDS_Edge& edge = TopoDS::Edge(edges.Current());
    if (BRep_Tool::Degenerated(edge)) continue;
    const BRepAdaptor_Curve curve(edge);
    if (curve.GetType() != GeomAbs_Circle) continue;
    const gp_Circ circle = curve.Circle();
    if (AreParallel(circle.Axis().Direction(), cut.Axis().Direction()) &&
        cut.Distance(circle.Location()) <= kOnCut &&
        gp_Lin(*axis).Distance(circle.Location()) <= kOnCut)
      return true;
  }
  return false;
}

// The kernel's steps of a section, sparing the step that cuts the faces with each other where each
// pair of faces whose boxes meet is cut along an edge of one.
class CuttingWhereNeeded : public SparingFiller {
 public:
  explicit CuttingWhereNeeded(bool mayBeSpared) : mayBeSpared_(mayBeSpared) {}

  // Whether the faces were cut with each other: the section is then the kernel's whole section.
  bool CutFaces() const { return cutFaces_; }

 protected:
  void PerformFF(const Message_ProgressRange& range) override {
    cutFaces_ = !mayBeSpared_ || !EachCutIsAnEdge();
    if (cutFaces_) BOPAlgo_PaveFiller::PerformFF(range);
  }

 private:
  bool EachCutIsAnEdge() {
    const BOPDS_VectorOfPair& pairs = BoxMeetings::Of(*myIterator, TopAbs_FACE, TopAbs_FACE);
    if (pairs.IsEmpty()) return false;
    for (BOPDS_VectorOfPair::Iterator pair(pairs); pair.More(); pair.Next()) {
      int index1 = 0;
      int index2 = 0;
      pair.Value().Indices(index1, index2);
      const TopoDS_Face& face1 = TopoDS::Face(myDS->Shape(index1));
      const TopoDS_Face& face2 = TopoDS::Face(myDS->Shape(index2));
      if (!CutIsAnEdge(face1, face2) && !CutIsAnEdge(face2, face1)) return false;
    }
    return true;
  }

  bool mayBeSpared_;
  bool cutFaces_ = true;
};

// Whether two vertices of the shape lie within their tolerances of each other. Cutting the faces
// makes one vertex of such a pair, as where a rim crosses both sides of a corner that lies just
// inside it; meeting the edges with the faces alone leaves both.
bool HasVerticesAsOne(const TopoDS_Shape& shape) {
  const TopTools_IndexedMapOfShape vertices = kernel::MapCells(shape, ZORCell::kVertex);
  for (int i = 1; i <= vertices.Extent(); ++i) {
    const TopoDS_Vertex& one = TopoDS::Vertex(vertices(i));
    for (int j = i + 1; j <= vertices.Extent(); ++j) {
      const TopoDS_Vertex& other = TopoDS::Vertex(vertices(j));
      const double apart = BRep_Tool::Pnt(one).Distance(BRep_Tool::Pnt(other));
      if (apart <= BRep_Tool::Tolerance(one) + BRep_Tool::Tolerance(other)) return true;
    }
  }
  return false;
}

// Room beyond the tolerances of the two operands within which two cells count as near, in
// millimetres: facets tell where a curved piece lies only to about their sag.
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

// The two shapes as the kernel is handed them, and which of their cells lie apart.
struct Operands {
  Operands(search::ShapeIndex& firstIndex, search::ShapeIndex& secondIndex,
           const TopoDS_Shape& first, const TopoDS_Shape& second, double fuzz)
      : shapes{first, ToolFor(first, second)},
        near(shapes, search::CellsNear(firstIndex, secondIndex,
                                       2 * MaxTolerance(shapes) + fuzz + kNearBeyondTolerances)) {
    for (const TopoDS_Shape& shape : shapes) list.Append(shape);
  }

  std::array<TopoDS_Shape, 2> shapes;
  TopTools_ListOfShape list;
  NearCells near;
};

// The settings that the kernel's section hands the steps that it runs itself.
class SectionSettings : public BRepAlgoAPI_Section {
 public:
  SectionSettings() { SetNonDestructive(true); }

  void HandTo(BOPAlgo_PaveFiller& filler) {
    filler.SetRunParallel(myRunParallel);
    filler.SetFuzzyValue(myFuzzyValue);
    filler.SetNonDestructive(myNonDestructive);
    filler.SetGlue(myGlue);
    filler.SetUseOBB(myUseOBB);
    // The section hands its attributes only to steps that it holds; it holds these for the call
    // alone, so that it never lets go of them.
    myDSFiller = &filler;
    SetAttributes();
    myDSFiller = nullptr;
  }
};

std::vector<gp_XYZ> VertexPoints(const TopoDS_Shape& shape) {
  const TopTools_IndexedMapOfShape vertices = kernel::MapCells(shape, ZORCell::kVertex);
  std::vector<gp_XYZ> points;
  points.reserve(vertices.Extent());
  for (int i = 1; i <= vertices.Extent(); ++i)
    points.push_back(BRep_Tool::Pnt(TopoDS::Vertex(vertices(i))).XYZ());
  return points;
}

struct FoundCorners {
  std::vector<gp_XYZ> points;
  // The kernel found them, in an order of its own that is not that of its whole section.
  bool outOfOrder = false;
  // Where they cannot be found on their own: the kernel's whole section.
  ZORBody_var whole;
};

// The kernel's whole section of two finite shapes, as `IntersectShapes` gives it, sparing the
// steps that meet cells that lie apart; or its vertices alone, where cutting the faces with each
// other adds nothing to it and `mayCutFacesBeSpared`.
FoundCorners SparingSection(search::ShapeIndex& firstIndex, search::ShapeIndex& secondIndex,
                            const TopoDS_Shape& first, const TopoDS_Shape& second,
                            bool mayCutFacesBeSpared = true) {
  SectionSettings settings;
  CuttingWhereNeeded filler(mayCutFacesBeSpared);
  settings.HandTo(filler);
  const Operands operands(firstIndex, secondIndex, first, second, filler.FuzzyValue());
  filler.SetArguments(operands.list);
  filler.Spare(operands.near);
  filler.Perform();
  if (filler.HasErrors()) throw ZORError("cannot intersect the two bodies");
  BRepAlgoAPI_Section section(operands.shapes[0], operands.shapes[1], filler, /*PerformNow=*/false);
  section.SetNonDestructive(true);
  section.SetToFillHistory(false);
  section.Build();
  if (!section.IsDone() || section.HasErrors()) throw ZORError("cannot intersect the two bodies");
  if (filler.CutFaces()) return {.whole = kernel::MakeBody(section.Shape())};
  if (HasVerticesAsOne(section.Shape()))
    return SparingSection(firstIndex, secondIndex, first, second, /*mayCutFacesBeSpared=*/false);
  return {VertexPoints(section.Shape()), /*outOfOrder=*/true};
}

// The vertices of the kernel's section of the two, as its first steps mark them; none where those
// fail. The section's settings are the kernel's defaults, as they are for `IntersectShapes`.
std::optional<std::vector<gp_XYZ>> CornersOnEdges(search::ShapeIndex& firstIndex,
                                                  search::ShapeIndex& secondIndex,
                                                  const TopoDS_Shape& first,
                                                  const TopoDS_Shape& second) {
  EdgeMeetings meetings;
  const Operands operands(firstIndex, secondIndex, first, second, meetings.FuzzyValue());
  meetings.SetArguments(operands.list);
  meetings.Spare(operands.near);
  meetings.SetNonDestructive(true);
  meetings.Perform();
  if (meetings.HasErrors()) return std::nullopt;
  BOPAlgo_Section section;
  section.SetArguments(operands.list);
  section.SetToFillHistory(false);
  section.PerformWithFiller(meetings);
  if (section.HasErrors()) return std::nullopt;
  return VertexPoints(section.Shape());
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

// The corners of two finite bodies, without the kernel's whole section where it can be spared; none
// where they cannot be found.
std::optional<FoundCorners> FindCornersOf(ZORGeoFactory& factory, const ZORBody& first,
                                          const ZORBody& second) {
  const auto found = [&]() -> FoundCorners {
    search::ShapeIndex firstIndex(kernel::ShapeOf(first));
    search::ShapeIndex secondIndex(kernel::ShapeOf(second));
    search::Corners corners = search::FindCorners(firstIndex, secondIndex, factory.GetResolution());
    const auto whole = [&] {
      return SparingSection(firstIndex, secondIndex, kernel::ShapeOf(first),
                            kernel::ShapeOf(second));
    };
    // Fewer crossings than the ends of one arc: the bodies touch, or meet along closed curves only.
    if (std::ssize(corners.crossings) < kEndsOfAnArc) return whole();
    switch (corners.work) {
      case search::CornerWork::kNone:
        return FoundCorners{std::move(corners.crossings)};
      case search::CornerWork::kEdges: {
        std::optional<std::vector<gp_XYZ>> onEdges = CornersOnEdges(
            firstIndex, secondIndex, kernel::ShapeOf(first), kernel::ShapeOf(second));
        if (!onEdges) return whole();
        return FoundCorners{std::move(*onEdges), /*outOfOrder=*/true};
      }
      case search::CornerWork::kFaces:
        break;
    }
    return whole();
  };
  return Attempt([&] { return kernel::Call("find where the two bodies cross", found); });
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
  const std::optional<FoundCorners> corners = FindCornersOf(factory, first, second);
  if (!corners) return ZORCreateTopIntersect(factory, first, second);
  if (corners->whole) return factory.Hold(corners->whole);
  return BodyOfCorners(factory, corners->points);
}

ZORBody_var ZORCreateTopCornersNear(ZORGeoFactory& factory, const ZORBody& first,
                                    const ZORBody& second, const ZORMathPoint& pick) {
  if (first.IsInfinite() || second.IsInfinite())
    return ZORCreateTopIntersect(factory, first, second);
  const std::optional<FoundCorners> corners = FindCornersOf(factory, first, second);
  if (!corners || (corners->outOfOrder && NearestTie(corners->points, pick)))
    return ZORCreateTopIntersect(factory, first, second);
  if (corners->whole) return factory.Hold(corners->whole);
  return BodyOfCorners(factory, corners->points);
}
