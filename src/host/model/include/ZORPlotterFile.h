#pragma once

#include <string>
#include <vector>

#include "ZORMath2D.h"

// What a pen draws between going down and coming up, in millimetres. One point is a dot.
using ZORPenStroke = std::vector<ZORMathPoint2D>;

// Whether the file starts with a plotter instruction, escape sequences aside, or has the name of a
// plotter file and is no STEP file. False for one that cannot be read.
bool IsPlotterFile(const std::string& path);

// Reads the straight and round moves of the pen on the first page. Texts, other figures and moves
// that cannot be placed are left out, and reported as a problem. Throws a `ZORError` that names the
// file and the line for damage and for a drawing whose scale is unknown; also for one that is
// empty.
std::vector<ZORPenStroke> ReadPlotterFile(const std::string& path);
