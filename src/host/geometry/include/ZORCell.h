#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "ZORCurve.h"
#include "ZORMathBox.h"
#include "ZORSurface.h"

struct ZORKernelShape;

// A cell or a body.
class ZORTopology : public ZORGeometry {
  ZOR_CLASS(ZORTopology, ZORGeometry)
  using Kernel = std::shared_ptr<const ZORKernelShape>;

  // Whether this is an infinite line or plane, or lies on the maximal limits of one.
  bool IsInfinite() const;
  // Never too small; around curved geometry it may be somewhat too large.
  ZORMathBox GetBoundingBox() const;
  // The length of the edges that bound exactly one face; none when there is no such edge. Seams and
  // edges that have shrunk to a point do not count.
  std::optional<double> GetBorderLength() const;

  const Kernel& GetKernel() const { return kernel_; }

 protected:
  ZORTopology(ZORGeometricType type, Kernel kernel);

 private:
  Kernel kernel_;
};

// A vertex, an edge, a face or a volume. It stays usable when its body is gone.
class ZORCell : public ZORTopology {
  ZOR_CLASS(ZORCell, ZORTopology)
  static constexpr int kVertex = 0;
  static constexpr int kEdge = 1;
  static constexpr int kFace = 2;
  static constexpr int kVolume = 3;

  virtual int GetDimension() const = 0;
  // The vertex itself, the middle by length of an edge, the middle of the parameters of a face, the
  // middle of the box of a volume.
  virtual ZORMathPoint GetPoint() const = 0;

 protected:
  using ZORTopology::ZORTopology;

 private:
  ZORGeometry_var Copy() const override;
};
using ZORCell_var = ZORVar<ZORCell>;
using ZORListPtrZORCell = std::vector<ZORCell_var>;

class ZORVertex : public ZORCell {
  ZOR_CLASS(ZORVertex, ZORCell)
  explicit ZORVertex(Kernel kernel);

  int GetDimension() const override { return kVertex; }
  ZORMathPoint GetPoint() const override;
};
using ZORVertex_var = ZORVar<ZORVertex>;

// Runs the way its curve does.
class ZOREdge : public ZORCell {
  ZOR_CLASS(ZOREdge, ZORCell)
  explicit ZOREdge(Kernel kernel);

  int GetDimension() const override { return kEdge; }
  ZORMathPoint GetPoint() const override;

  // Null for an edge that has shrunk to a point, as at the pole of a sphere.
  ZOREdgeCurve_var GetCurve() const;
  // The points of the two vertices.
  ZORMathPoint GetStartPoint() const;
  ZORMathPoint GetEndPoint() const;
  double GetLength() const;
  // A unit vector; none when `point` is not on the edge.
  std::optional<ZORMathVector> GetTangentAt(const ZORMathPoint& point) const;
};
using ZOREdge_var = ZORVar<ZOREdge>;

class ZORFace : public ZORCell {
  ZOR_CLASS(ZORFace, ZORCell)
  explicit ZORFace(Kernel kernel);

  int GetDimension() const override { return kFace; }
  ZORMathPoint GetPoint() const override;

  // Limited to the rectangle of parameters around the face.
  ZORSurface_var GetSurface() const;
  // The surface with no limits of its own: the rectangle takes the curves of parameters of all the
  // edges, which is wasted where only the kind of surface matters.
  ZORSurface_var GetUnlimitedSurface() const;
  // A unit vector that points out of the matter; none when `point` is not on the surface or the
  // surface has no normal there.
  std::optional<ZORMathVector> GetNormalAt(const ZORMathPoint& point) const;
};
using ZORFace_var = ZORVar<ZORFace>;

class ZORVolume : public ZORCell {
  ZOR_CLASS(ZORVolume, ZORCell)
  explicit ZORVolume(Kernel kernel);

  int GetDimension() const override { return kVolume; }
  ZORMathPoint GetPoint() const override { return GetBoundingBox().Centre(); }
};
