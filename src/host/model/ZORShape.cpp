/*
 * Holds a kernel body, or a single cell that becomes a body on demand, and derives from it the
 * meshes, a box, mass properties, a recognised form and the bytes to store. Results are worked out
 * at first need and kept, so const methods fill members. A mesh given for show serves only until
 * the full meshes exist, and these are made under a lock. Where the kernel fails at meshing,
 * boxing, integrating or recognising, the failure is caught and a plainer or empty answer takes
 * its place. The form comes at two prices: its name alone, or all its measures.
 */
#include "ZORShape.h"

#include <algorithm>
#include <sstream>
#include <utility>

#include "ShapeRep.h"
#include "ShapeSums.h"
#include "ZORCanonical.h"
#include "ZORError.h"
#include "ZORMassProperties.h"
#include "ZORMathDegrees.h"
#include "ZORShapeMakers.h"
#include "ZORStoredShapes.h"
#include "ZORSystem.h"

namespace {

constexpr std::string_view kBlobKind = "Shape";

// Relies on ReadStoredShapes giving the shapes in the order of `bytes`. Each shape keeps its own
// bytes, which Serialize later hands back unchanged.
std::vector<std::shared_ptr<const ZORBlob>> ReadShapes(const std::vector<std::string_view>& bytes) {
  std::vector<ZORStoredShape> shapes = ReadStoredShapes(bytes);
  std::vector<std::shared_ptr<const ZORBlob>> read;
  for (std::size_t index = 0; index < shapes.size(); ++index) {
    read.push_back(std::make_shared<ZORShape>(
        std::move(shapes[index].body), std::move(shapes[index].mesh), std::string(bytes[index])));
  }
  return read;
}

const bool kKindRegistered = ZORBlob::RegisterKind(kBlobKind, &ReadShapes);

// The mesh to show keeps to its sag but for now and then a face where it strays past, by a few
// times at most; so the faces, and the meshes that keep to them, lie within this share of its
// diagonal beyond its box. The kernel's box of a spline's poles can lie much farther out.
constexpr double kShownBoxMargin = 3 * kShownSagRatio;

// A mesh's points are the surface's values at its parameters, which may lie past the kernel's box
// of the surface by a rounding, some ten thousand times the last place of a coordinate.
constexpr double kBoxRounding = 1e-9;

ZORMathBox Widened(const ZORMathBox& box, double margin) {
  const ZORMathVector widening(margin, margin, margin);
  return {box.low - widening, box.high + widening};
}

// In x, 0 to 10 and 2 to 12 give 2 to 10. Boxes that do not meet would give a low above its high,
// so both must be drawn around the same body.
ZORMathBox Overlap(const ZORMathBox& first, const ZORMathBox& second) {
  return {{std::max(first.low.x, second.low.x), std::max(first.low.y, second.low.y),
           std::max(first.low.z, second.low.z)},
          {std::min(first.high.x, second.high.x), std::min(first.high.y, second.high.y),
           std::min(first.high.z, second.high.z)}};
}

// As the reading counts a body with a face that the mesher cannot cover among the unsound ones.
constexpr const char* kHolesWarning =
    "a body has faces that could not be meshed; approximate measures and picks on it may be wrong";

// One face without triangles is enough. A mesh with no faces at all, as for a wire, has no holes.
bool HasHoles(const ZORBodyMesh& mesh) {
  return std::ranges::any_of(mesh.faces, [](const auto& face) { return face.triangles.empty(); });
}

// A stream keeps small values readable: 1e-7 is written as 1e-07, where std::to_string would give
// 0.000000.
std::string StrayWarning(double stray) {
  std::ostringstream text;
  text << "the mesh of a body strays from its faces by up to " << stray
       << " mm; approximate measures on it may be off by as much";
  return text.str();
}

// The canonical forms of the kernel name a cell; values of some forms take a projection or an
// integration, which the name alone does not need.
ZORCurve_var CanonicCurveOf(const ZOREdge& edge) {
  // An edge without a curve gives null, which is neither a line nor a circle and so ends up named
  // Curve.
  const ZOREdgeCurve_var curve = edge.GetCurve();
  return curve ? ZORCreateCurveToCanonic(*curve->GetRefCurve()) : nullptr;
}

ZORMeasurableName NameOfCurve(ZORCurve* canonic) {
  if (ZORLine_var(canonic)) return ZORMeasurableName::Line;
  if (ZORCircle_var(canonic)) return ZORMeasurableName::Circle;
  return ZORMeasurableName::Curve;
}

// Plane is what remains after the other tests, so an elementary surface of any further kind would
// be named Plane too. NameOfFace sorts those out before it calls this.
ZORMeasurableName NameOfSurface(ZORSurface* canonic) {
  if (!ZORVar<ZORElementarySurface>(canonic)) return ZORMeasurableName::Surface;
  if (ZORCylinder_var(canonic)) return ZORMeasurableName::Cylinder;
  if (ZORSphere_var(canonic)) return ZORMeasurableName::Sphere;
  if (ZORCone_var(canonic)) return ZORMeasurableName::Cone;
  return ZORMeasurableName::Plane;
}

ZORShapeForm FormOfEdge(const ZOREdge& edge) {
  const ZORCurve_var canonic = CanonicCurveOf(edge);
  if (const ZORLine_var line = canonic) {
    return {.name = ZORMeasurableName::Line, .axis = line->GetMathLine().GetDirection()};
  }
  // The span is in radians: a quarter circle gives 90 degrees. The minimum keeps rounding from
  // taking a closed circle past a full turn.
  if (const ZORCircle_var circle = canonic) {
    return {.name = ZORMeasurableName::Circle,
            .point = circle->GetCenter(),
            .centre = circle->GetCenter(),
            .axis = circle->GetSupport().GetNormal(),
            .radius = circle->GetRadius(),
            .angle = std::min(circle->GetLimits().Span() * ZORRadianToDegree, kFullTurn)};
  }
  return {.name = ZORMeasurableName::Curve};
}

ZORShapeForm FormOfFace(const ZORFace& face) {
  const ZORSurface_var canonic = ZORCreateSurfaceToCanonic(*face.GetSurface());
  const ZORMeasurableName name = NameOfSurface(canonic);
  // Must come before the frame is read, since a surface that is not elementary has no axis to ask
  // for.
  if (name == ZORMeasurableName::Surface) return {.name = name};

  const ZORMathAxis frame = ZORVar<ZORElementarySurface>(canonic)->GetAxis();
  // The origin of the frame may lie anywhere along the axis, so the middle of the face is
  // projected onto it. A cylinder about z that reaches from 10 to 30 gets the point at height 20.
  const ZORMathPoint middle = canonic->EvalPoint(canonic->GetLimits().Middle());
  const ZORMathPoint onAxis = ZORMathLine(frame.origin, frame.third).Project(middle);
  if (const ZORCylinder_var cylinder = canonic) {
    return {.name = name,
            .point = onAxis,
            .axis = frame.third,
            .radius = cylinder->GetRadius(),
            .axialLength = cylinder->GetAxialLength()};
  }
  if (const ZORSphere_var sphere = canonic) {
    return {
        .name = name, .point = frame.origin, .centre = frame.origin, .radius = sphere->GetRadius()};
  }
  if (name == ZORMeasurableName::Cone) return {.name = name, .point = onAxis, .axis = frame.third};
  // The point, its centre of area, is left to `WithCentreOfPlane`: it takes an integration.
  return {.name = name, .axis = face.GetNormalAt(face.GetPoint()).value_or(frame.third)};
}

ZORShapeForm FormOfCell(ZORCell& cell) {
  if (const ZORFace_var face = &cell) return FormOfFace(*face);
  if (const ZOREdge_var edge = &cell) return FormOfEdge(*edge);
  if (ZORVertex_var(&cell)) return {.name = ZORMeasurableName::Point, .point = cell.GetPoint()};
  return {.name = ZORMeasurableName::Volume};
}

// The kind of a plane, a cylinder, a cone or a sphere does not depend on its limits; only a fit
// to any other surface needs them. The canonical form of a plane, a cylinder, a cone or a sphere is
// a surface of the same kind, and a torus has none: those need no recognition at all.
ZORMeasurableName NameOfFace(const ZORFace& face) {
  const ZORSurface_var stored = face.GetUnlimitedSurface();
  if (!stored->As<ZORElementarySurface>())
    return NameOfSurface(ZORCreateSurfaceToCanonic(*face.GetSurface()));
  const bool isPlain = stored->As<ZORPlane>() || stored->As<ZORCylinder>() ||
                       stored->As<ZORCone>() || stored->As<ZORSphere>();
  return isPlain ? NameOfSurface(stored) : ZORMeasurableName::Surface;
}

// Must name each cell as FormOfCell does, because GetFormName answers from whichever of the two is
// at hand.
ZORMeasurableName NameOfCell(ZORCell& cell) {
  if (const ZORFace_var face = &cell) return NameOfFace(*face);
  if (const ZOREdge_var edge = &cell) return NameOfCurve(CanonicCurveOf(*edge));
  if (ZORVertex_var(&cell)) return ZORMeasurableName::Point;
  return ZORMeasurableName::Volume;
}

}  // namespace

// The fallback where nothing is recognised: a name at most, with point, axis and radius left
// unset, so callers must check before they use them.
ZORShapeForm ZORShapeForm::OfDimension(int dimension) {
  switch (dimension) {
    case ZORCell::kVolume:
      return {.name = ZORMeasurableName::Volume};
    case ZORCell::kFace:
      return {.name = ZORMeasurableName::Surface};
    case ZORCell::kEdge:
      return {.name = ZORMeasurableName::Curve};
    default:
      return {};
  }
}

// Radius, angle and axial length are copied unchanged, so `position` may turn and shift but must
// not scale.
ZORShapeForm ZORShapeForm::Placed(const ZORMathTransformation& position) const {
  ZORShapeForm placed = *this;
  if (point) placed.point = position * *point;
  if (centre) placed.centre = position * *centre;
  if (axis) placed.axis = position * *axis;
  return placed;
}

// The dimension is read from `body_`, as `body` has been moved from by then; this needs `body_`
// declared before `dimension_`, and `mesh_` before `meshToShow_`. A full mesh makes the one to
// show needless, so that one is dropped.
ZORShape::ZORShape(ZORVar<ZORBody> body, std::optional<ZORBodyMesh> mesh,
                   std::optional<ZORBodyMesh> meshToShow)
    : body_(std::move(body)),
      dimension_(body_->GetDimension()),
      mesh_(std::move(mesh)),
      meshToShow_(mesh_ ? std::nullopt : std::move(meshToShow)) {}

// `body_` stays empty here, so the methods must go through GetBody instead of reading it.
ZORShape::ZORShape(const ZORVar<ZORCell>& cell) : dimension_(cell->GetDimension()), cell_(cell) {}

const ZORVar<ZORBody>& ZORShape::GetBody() const {
  // Several threads may ask at once, and one of them makes the body while the others wait. If
  // making it throws, the next call tries again.
  if (cell_) std::call_once(bodyMade_, [this] { body_ = ZORBody::FromCells({cell_}); });
  return body_;
}

ZORShape::ZORShape(ZORVar<ZORBody> body, ZORBodyMesh mesh, std::string stored)
    : ZORShape(std::move(body), std::move(mesh)) {
  stored_ = std::move(stored);
}

// A mesh that is only for show does not count. The lock is needed because PrepareMesh replaces
// `mesh_` by `meshes_`.
bool ZORShape::HasMesh() const {
  const std::scoped_lock lock(meshing_);
  return mesh_ || meshes_;
}

// Whoever comes first does the work under the lock; later callers wait and then leave at the first
// test. Warnings are only noted here and are reported by GetMeshes.
void ZORShape::PrepareMesh(bool alone) const {
  const std::scoped_lock lock(meshing_);
  if (meshes_) return;
  if (!mesh_) {
    // A failure leaves an empty mesh instead of none, so `meshes_` is set all the same and the
    // meshing is not tried again at every call.
    ZORCheckedBodyMesh made =
        Attempt([&] { return MakeCheckedMesh(*GetBody(), alone); }).value_or(ZORCheckedBodyMesh());
    mesh_ = std::move(made.mesh);
    strayToTell_ = made.strayPastSag;
    holesToTell_ = HasHoles(*mesh_);
  }
  meshes_ = MeshesOf(*std::move(mesh_));
  // Moving the contents out leaves the optional engaged, so it has to be emptied explicitly.
  mesh_.reset();
}

const ZORShapeMeshes& ZORShape::GetMeshes() const {
  PrepareMesh();
  // Each warning is cleared as it is read, so a shape reports it once, however often its meshes
  // are asked for.
  if (const double stray = std::exchange(strayToTell_, 0); stray > 0)
    ReportProblemAside(StrayWarning(stray));
  if (std::exchange(holesToTell_, false)) ReportProblemAside(kHolesWarning);
  meshToShow_.reset();
  sketch_.reset();
  return *meshes_;
}

// The sketch is made once from the mesh to show, which is then released. When the full meshes
// exist the answer is null, even if a sketch is still held.
std::shared_ptr<const ZOR3DBodyRep::Sketch> ZORShape::GetSketch() const {
  if (!sketch_ && meshToShow_ && !HasMesh()) {
    sketch_ = SketchOf(*GetBody(), *meshToShow_);
    meshToShow_.reset();
  }
  return HasMesh() ? nullptr : sketch_;
}

ZORMathBox ZORShape::GetBoxAroundMeshes() const {
  // If the kernel has no box to give, the meshes themselves are measured, which makes them if need
  // be.
  std::optional<ZORMathBox> box = Attempt([&] { return BoxAroundMeshes(*GetBody()); });
  if (!box) {
    box.emplace();
    for (const ZORMeshRef& face : GetMeshes().faces) box->Add(face->GetBox());
    return *box;
  }
  const std::optional<ZORMathBox> shown = BoxOfMeshToShow();
  // Both boxes hold the meshes, so their overlap does too and is often tighter. The kernel's box
  // is first widened for rounding: a diagonal of 1000 adds 1e-6 on each side.
  return shown ? Overlap(Widened(*box, kBoxRounding * box->Diagonal()), *shown) : *box;
}

std::optional<ZORMathBox> ZORShape::BoxOfMeshToShow() const {
  ZORMathBox box;
  if (meshToShow_) {
    for (const ZORFaceMesh& face : meshToShow_->faces)
      for (const ZORMathPoint& point : face.points) box.Add(point);
    for (const std::vector<ZORMathPoint>& edge : meshToShow_->edges)
      for (const ZORMathPoint& point : edge) box.Add(point);
    for (const ZORMathPoint& point : meshToShow_->vertices) box.Add(point);
  } else if (sketch_) {
    for (const ZORMeshRef& mesh : {sketch_->faces, sketch_->boundaryEdges, sketch_->freeEdges})
      if (mesh) box.Add(mesh->GetBox());
    for (const ZORMathPoint& point : sketch_->freeVertices) box.Add(point);
  }
  if (box.IsEmpty()) return std::nullopt;
  return Widened(box, kShownBoxMargin * box.Diagonal());
}

const std::optional<ZORMeasureInertia>& ZORShape::GetInertia(ZORSiMeasureItemType type) const {
  const bool ofVolume = type == ZORSiMeasureItemType::Volume;
  // A reference to the member, so that the assignment below keeps the result. After a failure it
  // stays empty, and the next call asks the kernel again.
  std::optional<ZORMeasureInertia>& known = ofVolume ? volumeInertia_ : surfaceInertia_;
  if (known || !HasInertia(*this, type)) return known;
  known = Attempt([&] {
    const ZORMassProperties mass = ofVolume ? ZORDynCreateMassProperties3D(*GetBody())
                                            : ZORDynCreateMassProperties2D(*GetBody());
    return ZORMeasureInertia{mass.wetArea, mass.volume, mass.centre, mass.inertia};
  });
  return known;
}

const ZORShapeForm& ZORShape::Recognised() const {
  if (recognised_) return *recognised_;
  // A shape of several cells has no single form, and neither it nor a failed recognition goes
  // beyond the name of its dimension. That answer is kept too, so recognition is tried only once.
  if (IsOneCell())
    recognised_ = Attempt([&] { return FormOfCell(*GetBody()->GetCell(dimension_, 0)); });
  if (!recognised_) recognised_ = ZORShapeForm::OfDimension(dimension_);
  return *recognised_;
}

ZORShapeForm ZORShape::WithCentreOfPlane(const ZORShapeForm& plane) const {
  const std::optional<ZORMassProperties> mass =
      Attempt([&] { return ZORDynCreateMassProperties2D(*GetBody()->GetCell(dimension_, 0)); });
  // On failure the plane is given up for a plain form of its dimension, because whoever gets a
  // form named Plane reads its point without a check.
  if (!mass) return ZORShapeForm::OfDimension(dimension_);
  ZORShapeForm centred = plane;
  centred.point = mass->centre;
  return centred;
}

ZORMeasurableName ZORShape::GetFormName() const {
  if (name_) return *name_;
  if (recognised_) {
    name_ = recognised_->name;
  } else if (cell_) {
    // Goes straight to the cell, so that naming it does not make a body.
    name_ = Attempt([&] { return NameOfCell(*cell_); });
  } else if (IsOneCell()) {
    name_ = Attempt([&] { return NameOfCell(*GetBody()->GetCell(dimension_, 0)); });
  }
  if (!name_) name_ = ZORShapeForm::OfDimension(dimension_).name;
  return *name_;
}

const ZORShapeForm& ZORShape::GetForm() const {
  if (form_) return *form_;
  const ZORShapeForm& recognised = Recognised();
  // Only a plane needs the integration for its centre, and keeping the result in `form_` makes it
  // run once.
  form_ = recognised.name == ZORMeasurableName::Plane ? WithCentreOfPlane(recognised) : recognised;
  return *form_;
}

std::string ZORShape::GetKind() const { return std::string(kBlobKind); }

// A shape read from storage is written back with the very bytes it came from; only one that has
// none is converted.
std::string ZORShape::Serialize() const {
  return stored_.empty() ? shapes::ToBytes(*GetBody()) : stored_;
}
