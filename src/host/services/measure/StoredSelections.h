// The selections of a MEASURE as the links that its attributes hold.
#pragma once

#include <string_view>
#include <vector>

#include "ZORDocumentInterfaces.h"
#include "ZORPathElement.h"

class ZORFeature;

// One link for each element of a path, from the top down.
using StoredPath = std::vector<ZORLink>;

// Attributes that the module writes and the host reads.
inline constexpr std::string_view kAxisPathAttribute = "AxisSystemPathElem";
inline constexpr std::string_view kGlobalAxisModeAttribute = "GlobalAxisMode";

inline bool IsSelectionIndex(int index) { return index == 1 || index == 2; }

// The paths under a selection index. A multiple selection lies under index 1.
std::vector<StoredPath> ReadSelection(const ZORFeature& measure, int index);
// Empty when a link no longer resolves.
ZORPathElement_var ResolvePath(const StoredPath& links);
