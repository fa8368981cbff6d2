#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "ZOR3DBodyRep.h"
#include "ZORBlob.h"
#include "ZORBody.h"
#include "ZORBodyMesh.h"
#include "ZORMeasureInertia.h"

// What a shape is, and the values that belong to that form; in millimetres and degrees.
struct ZORShapeForm {
  ZORMeasurableName name = ZORMeasurableName::Unknown;
  // See `ZORIMeasurableInContext` for the meaning of each.
  std::optional<ZORMathPoint> point;
  std::optional<ZORMathPoint> centre;
  std::optional<ZORMathVector> axis;
  std::optional<double> radius;
  std::optional<double> angle;
  // Of a cylinder, whose point lies half-way along it.
  std::optional<double> axialLength;

  // The form of anything of that dimension; several points have none.
  static ZORShapeForm OfDimension(int dimension);
  ZORShapeForm Placed(const ZORMathTransformation& position) const;
};

// The mesh of a body as the scene holds it: one of triangles for each face, with its search tree,
// and the points of each edge and vertex, each list in step with the body's cells.
struct ZORShapeMeshes {
  std::vector<ZORMeshRef> faces;
  std::vector<std::vector<ZORMathPoint>> edges;
  std::vector<ZORMathPoint> vertices;
};

// A body that never changes, with what is worked out from it once, on first need. Features, their
// undo history and all instances of a part share it.
class ZORShape : public ZORBlob {
 public:
  // `meshToShow`, coarser than the measures' mesh, is only drawn, until that is made.
  explicit ZORShape(ZORVar<ZORBody> body, std::optional<ZORBodyMesh> mesh = {},
                    std::optional<ZORBodyMesh> meshToShow = {});
  // A shape read from a saved document, which writes it back as these bytes: the kernel's reader
  // makes the directions and placements that it reads unit and orthogonal anew, so a shape read and
  // written again would move in the last place on every save.
  ZORShape(ZORVar<ZORBody> body, ZORBodyMesh mesh, std::string stored);
  // The shape of one cell of another body, alone, as a pick decodes it: the name of its form is
  // the cell's, told without numbering the cells of the new body.
  explicit ZORShape(const ZORVar<ZORCell>& cell);

  const ZORVar<ZORBody>& GetBody() const;
  // The highest among its cells; -1 for an empty body.
  int GetDimension() const { return dimension_; }

  // The meshes that the measures rely on, made on first need where the reading left them, and
  // shared by all reps of the shape. Empty lists when the body cannot be tessellated. Where they
  // stray past their sag, making them says so through `ReportProblem`.
  const ZORShapeMeshes& GetMeshes() const;
  bool HasMesh() const;
  // Makes the meshes without telling of their stray, which `GetMeshes` does. Shapes may make theirs
  // on several threads at once; one made `alone` may take several threads itself.
  void PrepareMesh(bool alone = false) const;
  // What stands for the mesh in the window until it is made; null once it is, or when the reading
  // gave nothing coarser.
  std::shared_ptr<const ZOR3DBodyRep::Sketch> GetSketch() const;
  // A box that holds the mesh, made or not, and the sketch: the kernel's box of the body's
  // geometry, cut down to the box of the mesh to show, widened by that mesh's sag.
  ZORMathBox GetBoxAroundMeshes() const;
  // Of all faces, or of the solids. Nothing when there is none or the kernel fails.
  const std::optional<ZORMeasureInertia>& GetInertia(ZORSiMeasureItemType type) const;
  const ZORShapeForm& GetForm() const;
  // The name of its form alone, from the canonical geometry, without working out the values that
  // take a projection or an integration. A plane without an area to take the centre of is still a
  // plane here, where `GetForm` gives a surface. It does not change once given.
  ZORMeasurableName GetFormName() const;

  std::string GetKind() const override;
  std::string Serialize() const override;

 private:
  bool IsOneCell() const { return dimension_ >= 0 && GetBody()->GetCellCount(dimension_) == 1; }
  // Its form as the canonical geometry tells it, without a plane's point.
  const ZORShapeForm& Recognised() const;
  // Widened as the faces may lie beyond it; none without a mesh to show.
  std::optional<ZORMathBox> BoxOfMeshToShow() const;
  // Or the form of its dimension when the face has no area to take the centre of.
  ZORShapeForm WithCentreOfPlane(const ZORShapeForm& plane) const;

  // Of a shape of one cell, made on first need: a pick decodes the cells of the measured faces,
  // whose measures take them as cells of their own body.
  mutable ZORVar<ZORBody> body_;
  mutable std::once_flag bodyMade_;
  int dimension_;
  ZORVar<ZORCell> cell_;  // The one it was made of, if any.
  // Empty for a shape made since the document was read.
  std::string stored_;
  mutable std::mutex meshing_;  // over `mesh_`, `meshes_`, `strayToTell_` and `holesToTell_`
  // As it was read, until it becomes `meshes_`.
  mutable std::optional<ZORBodyMesh> mesh_;
  mutable std::optional<ZORShapeMeshes> meshes_;
  mutable double strayToTell_ = 0;
  mutable bool holesToTell_ = false;  // faces that a mesh made on need left without triangles
  // Until the sketch is made from it.
  mutable std::optional<ZORBodyMesh> meshToShow_;
  mutable std::shared_ptr<const ZOR3DBodyRep::Sketch> sketch_;
  mutable std::optional<ZORMeasureInertia> surfaceInertia_;
  mutable std::optional<ZORMeasureInertia> volumeInertia_;
  mutable std::optional<ZORShapeForm> recognised_;
  mutable std::optional<ZORMeasurableName> name_;
  mutable std::optional<ZORShapeForm> form_;
};
using ZORShapeRef = std::shared_ptr<const ZORShape>;

struct ZORPlacedShape {
  ZORShapeRef shape;
  ZORMathTransformation position;
};
