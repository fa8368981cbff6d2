#pragma once

// The words with which labels and panels name what was measured.

#include <string_view>

#include "ZORMeasureEnums.h"
#include "ZORUnicodeString.h"

// A text of the between panel's catalog, and one of the item panel's.
ZORUnicodeString BetweenText(std::string_view key);
ZORUnicodeString ItemText(std::string_view key);

// The keys of words such as "Line" and "Cylinder". The item catalog holds them all.
std::string_view EdgeWordKey(ZORSiMeasureEdgeType type);
std::string_view SurfaceWordKey(ZORSiMeasureSurfaceType type);

// The words for a selection of a between measure, some of which only the item catalog holds.
ZORUnicodeString BetweenEdgeWord(ZORSiMeasureEdgeType type);
ZORUnicodeString BetweenSurfaceWord(ZORSiMeasureSurfaceType type);
