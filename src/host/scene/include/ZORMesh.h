#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "ZORBoxTree.h"
#include "ZORMathBox.h"
#include "ZORMathPoint.h"
#include "ZORMathVector.h"

class ZORMesh;
using ZORMeshRef = std::shared_ptr<const ZORMesh>;

// What the elements of a mesh are; the number is the count of corners of each.
enum class ZORMeshKind { Points = 1, Segments = 2, Triangles = 3 };

// How a run of points is joined.
enum class ZORLineKind { Pairs = 0, Strip = 1, Loop = 2 };

// The segments of a run of `count` points, as two indices each.
std::vector<std::uint32_t> JoinPoints(std::size_t count, ZORLineKind kind);

// Immutable geometry in millimetres, in the frame of the rep that holds it. All instances of a
// part share its meshes, and with them their search trees.
class ZORMesh {
 public:
  static ZORMeshRef MakePoints(std::vector<ZORMathPoint> points);
  // The segments follow the order of the points.
  static ZORMeshRef MakeLines(std::vector<ZORMathPoint> points,
                              ZORLineKind kind = ZORLineKind::Strip);
  // Three indices for each triangle, counter-clockwise as seen from outside the material.
  // `normals` is empty, or holds the outward unit normal at each point.
  static ZORMeshRef MakeTriangles(std::vector<ZORMathPoint> points,
                                  std::vector<std::uint32_t> indices,
                                  std::vector<ZORMathVector> normals = {});

  ZORMesh(ZORMeshKind kind, std::vector<ZORMathPoint> points, std::vector<std::uint32_t> indices,
          std::vector<ZORMathVector> normals = {});

  ZORMeshKind GetKind() const { return kind_; }
  std::size_t GetCornerCount() const { return static_cast<std::size_t>(kind_); }
  std::size_t GetElementCount() const { return indices_.size() / GetCornerCount(); }
  std::uint32_t GetIndex(std::size_t element, std::size_t corner) const {
    return indices_[element * GetCornerCount() + corner];
  }
  const ZORMathPoint& GetCorner(std::size_t element, std::size_t corner) const {
    return points_[GetIndex(element, corner)];
  }

  std::span<const ZORMathPoint> GetPoints() const { return points_; }
  std::span<const std::uint32_t> GetIndices() const { return indices_; }
  std::span<const ZORMathVector> GetNormals() const { return normals_; }

  const ZORMathBox& GetBox() const { return box_; }
  // The tree over the elements, built on first use.
  const ZORBoxTree& GetTree() const;

  // A side of a triangle, from one index to the next counter-clockwise.
  struct Side {
    std::uint32_t from;
    std::uint32_t to;
  };
  // The sides of its triangles that as many other sides do not run back along, each once for
  // every one more that runs its way; by index, so that the copies of a point along a seam leave
  // their sides in it. All the sides of the mesh, summed over anything that changes sign with
  // their sense, sum to the same over these. None for other kinds.
  std::span<const Side> GetOutline() const { return outline_; }

 private:
  static std::vector<Side> OutlineOf(std::span<const std::uint32_t> triangles,
                                     std::size_t pointCount);

  ZORMeshKind kind_;
  std::vector<ZORMathPoint> points_;
  std::vector<std::uint32_t> indices_;
  std::vector<ZORMathVector> normals_;
  ZORMathBox box_;
  std::vector<Side> outline_;  // worked out when it is made: every instance of a part reads it
  mutable std::optional<ZORBoxTree> tree_;
};
