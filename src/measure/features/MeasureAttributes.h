#pragma once

// The attributes of a MEASURE.

#include <string_view>

#include "Attributes.h"
#include "ZORKeySetZORSiMuStUpDocument.h"

namespace measure_attribute {

using Keys = ZORKeySetZORSiMuStUpDocument;

inline constexpr std::string_view kDims = "Dims";
// Takes the place of "Dims" in a measure that lives in a part and holds it.
inline constexpr std::string_view kDimensions = "Dimensions";
// One flag for each dimension, in the same order.
inline constexpr std::string_view kShowDim = "ShowDim";
// Of "Dims" and "Dimensions", the one that holds the dimensions of the measure.
std::string_view DimensionListOf(const Attributes& attributes);
inline constexpr std::string_view kFather = "Father";
inline constexpr std::string_view kLeafName = "LeafName";
// Two lists in step: the instances that held the selections at the last build, and where they
// stood.
inline constexpr std::string_view kSelectionInstances = "SelectionInstances";
inline constexpr std::string_view kSelectionPositions = "SelectionPositions";
// Where the axis system of the results stood at the last build: its origin and directions.
inline constexpr std::string_view kAxisPlacement = "AxisPlacement";
// The host's record of the selected features.
inline constexpr std::string_view kSpecObject1 = "SpecObject1";

inline constexpr SidedAttribute kProduct{"Product", "ProductName2"};
inline constexpr SidedAttribute kItemType{"ItemType", "ItemType2"};
inline constexpr SidedAttribute kEdgeType{"EdgeType", "EdgeType2"};
inline constexpr SidedAttribute kSelection{Keys::GetKeyMEASURESelection1(),
                                           Keys::GetKeyMEASURESelection2()};
inline constexpr SidedAttribute kSelectionMode{Keys::GetKeyMEASURESelectionMode1(),
                                               Keys::GetKeyMEASURESelectionMode2()};
inline constexpr SidedAttribute kExtentMode{Keys::GetKeyMEASUREExtentMode1(),
                                            Keys::GetKeyMEASUREExtentMode2()};
inline constexpr SidedAttribute kSurfaceType{Keys::GetKeyMEASURESurfaceType(),
                                             Keys::GetKeyMEASURESurfaceType2()};

}  // namespace measure_attribute
