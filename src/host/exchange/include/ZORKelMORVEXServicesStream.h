#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ZORISiMeasure.h"
#include "ZORMorvexNode.h"

// Builds the inside of a measure's feature node. Each builder appends one node.
class ZORKelMORVEXServicesStream {
 public:
  using Node = const ZORMorvexNode&;

  // Where the result nodes of one feature node go.
  struct Results {
    ZORISiMeasure& measure;
    ZORMorvexNode component;
    std::string featureIdentifier;
  };

  static void Ph2_Stream_CreateIntegerNode(Node node, int value, std::string_view name);
  static void Ph2_Stream_CreateIntegerListNode(Node node, const std::vector<int>& values,
                                               std::string_view name);
  static void Ph2_Stream_CreatePointsNode(Node node, const std::vector<ZORMathPoint>& points,
                                          std::string_view name);
  // The names along each path, for whoever reads the file; no reader resolves them. Fails, and
  // appends nothing, for a null or empty path.
  static HRESULT Ph2_Stream_CreatePathElemNode(Node node,
                                               const std::vector<const ZORPathElement*>& paths,
                                               std::string_view name);
  static void Ph2_Stream_CreateDistanceModeNode(Node node, ZORISiMeasure& measure,
                                                std::string_view name);
  static void Ph2_Stream_CreateAlgorithmConfigurationNode(Node node, ZORISiMeasure& measure);

  // Each describes the dimension of that index. It fails, and appends nothing, when that is missing
  // or of another type.
  static HRESULT Ph2_Stream_CreateDistanceResultNode(const Results& results, int index);
  // An arc that has no angle dimension gets the node from its radius, the dimension before.
  static HRESULT Ph2_Stream_CreateAngleResultNode(const Results& results, int index);
  static HRESULT Ph2_Stream_CreateRadiusResultNode(const Results& results, int index);
  static HRESULT Ph2_Stream_CreateLineResultNode(const Results& results, int index);
  static HRESULT Ph2_Stream_CreateCurveResultNode(const Results& results, int index);
  static HRESULT Ph2_Stream_CreatePointResultNode(const Results& results, int index);
  static HRESULT Ph2_Stream_CreateSurfaceResultNode(const Results& results, int index);
  static HRESULT Ph2_Stream_CreateVolumeResultNode(const Results& results, int index);
  // The length of an arc through three points, which its angle dimension holds.
  static HRESULT Ph2_Stream_CreateArc3PointsCurveResultNode(const Results& results);
};
