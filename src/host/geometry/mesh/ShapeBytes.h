#pragma once

#include <TopoDS_Shape.hxx>
#include <string>

// A shape in the kernel's binary format, at full precision and with the order of its cells kept.
std::string BytesOfShape(const TopoDS_Shape& shape);

// Gives a null shape, or lets a kernel exception pass, for bytes that hold none.
TopoDS_Shape ShapeOfBytes(const std::string& bytes);
