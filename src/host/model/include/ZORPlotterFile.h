#pragma once

#include <string>
#include <vector>

#include "ZORMath2D.h"

// What a pen draws between going down and coming up, in millimetres. One point is a dot.
using ZORPenStroke = std::vector<ZORMathPoint2D>;

// Whether the file starts with a plotter instruction, or has the name of a plotter file and is no
// STEP file. False for one that cannot be read.
bool IsPlotterFile(const std::string& path);

// Reads the straight moves of the pen. Texts and figures that are no such moves are left out, and
// reported as a problem. Throws a `ZORError` that names the file and the line for anything that
// would misplace a later move, and for a file that draws nothing.
std::vector<ZORPenStroke> ReadPlotterFile(const std::string& path);
