/*
 * Writes a shape to a string of bytes and reads it back, leaving out its triangles and normals.
 */
#include "ShapeBytes.h"

#include <BinTools.hxx>
#include <sstream>

std::string BytesOfShape(const TopoDS_Shape& shape) {
  std::ostringstream stream;
  BinTools::Write(shape, stream, /*theWithTriangles=*/false, /*theWithNormals=*/false,
                  BinTools_FormatVersion_VERSION_4);
  return std::move(stream).str();
}

TopoDS_Shape ShapeOfBytes(const std::string& bytes) {
  std::istringstream stream(bytes);
  // Makes a failed read throw, so that it ends in the null shape below.
  stream.exceptions(std::ios::failbit | std::ios::badbit);
  TopoDS_Shape shape;
  try {
    BinTools::Read(shape, stream);
  } catch (const std::ios::failure&) {
    return {};
  }
  return shape;
}
