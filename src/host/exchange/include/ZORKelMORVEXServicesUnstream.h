#pragma once

#include <string>
#include <string_view>

#include "ZORISiMeasure.h"
#include "ZORLightXmlElement.h"
#include "ZORMorvexInterfaces.h"

// Reads the inside of a measure's feature node. A node may be null. What is missing or malformed
// fails, and leaves the output or the measure as it is.
class ZORKelMORVEXServicesUnstream {
 public:
  using Node = ZORLightXmlElementItf*;

  // A name fit for the tree. A name that a document has numbered, such as "Measure Edge.3", loses
  // its number, since the receiving document gives its own.
  static std::string GetCorrectMeasureName(std::string_view name);

  // An imported measure without dimensions in the target's document, under the node's name made
  // unique among those that the manager knows. Fails when it makes nothing.
  static HRESULT Ph2_Unstream_CreateMeasure(Node node, ZORBaseUnknown* target,
                                            ZORIMorvexImportManager* manager,
                                            ZORISiMeasure_var& measure,
                                            ZORSiCalculationType& calculationType);

  // A list must have one item for each selection: two for a between measure, else one.
  static HRESULT Ph2_Unstream_SetItemTypes(Node node, ZORISiMeasure& measure);
  static HRESULT Ph2_Unstream_SetEdgeTypes(Node node, ZORISiMeasure& measure);
  static HRESULT Ph2_Unstream_SetSurfaceTypes(Node node, ZORISiMeasure& measure);
  static HRESULT Ph2_Unstream_SetSelectionModes(Node node, ZORISiMeasure& measure);
  static HRESULT Ph2_Unstream_SetCalculationMode(Node node, ZORISiMeasure& measure);
  static HRESULT Ph2_Unstream_SetAlgorithmConfiguration(Node node, ZORISiMeasure& measure);

  // Positions count from 1; null for one that does not exist.
  static Node Ph2_Unstream_GetResultNode(Node node, int position);
  // `index`, from 1, chooses among the points or vectors of one attribute.
  static HRESULT Ph2_Unstream_GetPoint(Node node, std::string_view name, ZORMathPoint& point,
                                       int index = 1);
  static HRESULT Ph2_Unstream_GetVector(Node node, std::string_view name, ZORMathVector& vector,
                                        int index = 1);
  static HRESULT Ph2_Unstream_GetTextOffset(Node node, ZORMathVector& offset);
  // From the coefficients of a x + b y + c z + d = 0.
  static HRESULT Ph2_Unstream_GetEquationPlane(std::string_view text, ZORMathPlane& plane);

  // The measure's flags, what the dimension shows, and whether its value is exact.
  static HRESULT Ph2_Unstream_SetCustomisation(Node node, ZORISiDimension& dimension,
                                               ZORISiMeasure& measure);
  // An arc through three points has only what its dimensions show.
  static HRESULT Ph2_Unstream_SetArc3PointsCustomisation(Node node, ZORISiDimension& dimension);
};
