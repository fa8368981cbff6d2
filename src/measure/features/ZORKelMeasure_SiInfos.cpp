#include "ZORKelMeasure_SiInfos.h"

#include <memory>

#include "FeatureSupport.h"
#include "ResultParameters.h"
#include "ZORCommandHeader.h"
#include "ZORKelMeasFeatServices.h"
#include "ZORMeasureDataForCmd.h"
#include "ZORMeasureFlags.h"
#include "ZORParameters.h"

using namespace result_group;

namespace {

struct Choice {
  const ResultGroup& group;
  bool wanted;
};

std::vector<Choice> ItemChoices(const ZORResultCustomization& flags, ZORSiMeasureItemType item,
                                ZORSiMeasureEdgeType edge) {
  using enum ItemFlag;
  const auto on = [&](ItemFlag flag) { return flags[flag] != 0; };
  const bool arc = edge == ZORSiMeasureEdgeType::Arc;
  const bool point = item == ZORSiMeasureItemType::Point;
  const bool surface = item == ZORSiMeasureItemType::Surface;
  const bool solid = item == ZORSiMeasureItemType::Volume || item == ZORSiMeasureItemType::Complex;
  const bool thickness = item == ZORSiMeasureItemType::Thickness;
  const bool threePoints = item == ZORSiMeasureItemType::AngleThreePoints;
  return {
      {kLength, on(arc ? ArcLength : EdgeLength) || thickness},
      {kAngle, threePoints && on(Angle3PointsAngle)},
      {kProjectedAngles, threePoints && on(Angle3PointsProjectedAngle)},
      {kPoint1, threePoints && on(Angle3PointsPoint1)},
      {kPoint2, threePoints && on(Angle3PointsPoint2)},
      {kPoint3, threePoints && on(Angle3PointsPoint3)},
      {kAngle, !threePoints && on(ArcAngle)},
      {kRadius, on(ArcRadius)},
      {kDiameter, on(ArcDiameter)},
      {kArea, (surface && on(SurfaceArea)) || (solid && on(VolumeArea))},
      {kPerimeter, surface && on(SurfacePerimeter)},
      {kVolume, on(Volume)},
      {kGravity, (point && on(Point)) || (surface && on(SurfaceCOfG)) || (solid && on(VolumeCOfG))},
      {kPoint1, !threePoints && (on(arc ? ArcStartPoint : EdgeStartPoint) || thickness)},
      {kPoint2, !threePoints && on(arc ? ArcEndPoint : EdgeEndPoint)},
      {kDirection, on(EdgeDirection) || thickness},
      {kCenter, on(ArcCenterPoint)},
  };
}

std::vector<Choice> BetweenChoices(const ZORResultCustomization& flags) {
  using enum BetweenFlag;
  const auto on = [&](BetweenFlag flag) { return flags[flag] != 0; };
  const bool maximum = on(MaximumDistance) || on(MaximumDistance1To2);
  return {
      {kLength, on(MinimumDistance)},
      {kDistanceMax, maximum},
      {kAngle, on(Angle)},
      {kPointMax1, maximum && on(ReferencePoint)},
      {kPointMax2, maximum && on(TargetPoint)},
      {kPoint1, !maximum && on(ReferencePoint)},
      {kPoint2, !maximum && on(TargetPoint)},
      {kDirection, on(Components) && !on(MaximumDistance)},
  };
}

std::vector<Choice> ChoicesOf(ZORISiMeasure& measure) {
  ZORResultCustomization flags;
  flags.fill(1);
  measure.GetResultCustomization(flags);
  auto type = ZORKelMeasureType::ArcThreePoints;
  measure.GetMeasureType(type);
  if (type == ZORKelMeasureType::Between) return BetweenChoices(flags);
  if (type != ZORKelMeasureType::Item) return {};

  auto item = ZORSiMeasureItemType::NotAcceptable;
  auto edge = ZORSiMeasureEdgeType::Undetermined;
  measure.GetItemType(1, item);
  measure.GetEdgeType(1, edge);
  return ItemChoices(flags, item, edge);
}

ZORCommandHeader* HeaderOf(ZORKelMeasureCmdType kind) {
  switch (kind) {
    case ZORKelMeasureCmdType::Between:
      return KEL_GetHeader("ZORSiLaMeasureBetwCmd");
    case ZORKelMeasureCmdType::Item:
      return KEL_GetHeader("ZORSiLaMeasureEdgeCmd");
    case ZORKelMeasureCmdType::Arcs:
      return KEL_GetHeader("ZORSiLaMeasureArcsCmd");
  }
  return nullptr;
}

}  // namespace

ZORUnicodeString ZORKelMeasure_SiInfos::GetName() {
  const auto* feature = As<ZORISpecObject>();
  return feature != nullptr ? feature->GetName() : ZORUnicodeString();
}

int ZORKelMeasure_SiInfos::EditMeasure() {
  const ZORISiMeasure_var measure = this;
  const auto kind = CommandKindOf(measure);
  ZORCommandHeader* header = kind ? HeaderOf(*kind) : nullptr;
  if (header == nullptr) return 0;

  if (!header->IsAvailable()) header->SetLockUnavailable(false);
  ZORMeasureDataForCmd startData(measure);
  return header->StartCommand(&startData) ? 1 : 0;
}

std::vector<ZORBaseUnknown_var> ZORKelMeasure_SiInfos::GetParameterNames() {
  auto* measure = As<ZORISiMeasure>();
  const ZORIParmPublisher_var publisher = this;
  if (measure == nullptr || !publisher) return {};

  std::unique_ptr<std::vector<ZORBaseUnknown_var>> parameters;
  for (const auto& [group, wanted] : ChoicesOf(*measure)) {
    if (!wanted) continue;
    for (const std::string_view name : group.Names()) {
      ZORKelMeasFeatServices::SearchAndAddRHUAttribut(publisher, name, parameters);
    }
  }
  return parameters ? std::move(*parameters) : std::vector<ZORBaseUnknown_var>();
}

std::vector<ZORBaseUnknown_var> ZORKelMeasure_SiInfos::GetDimensions() {
  std::vector<ZORBaseUnknown_var> dimensions;
  auto* measure = As<ZORISiMeasure>();
  for (int index = 0; measure != nullptr && index < measure->GetNbDimensions(); ++index) {
    if (const auto dimension = measure->GetDimension(index)) dimensions.emplace_back(dimension);
  }
  return dimensions;
}
