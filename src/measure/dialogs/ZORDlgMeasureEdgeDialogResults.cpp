// The results block of the item panel.

#include <utility>

#include "PanelSupport.h"
#include "ResultRows.h"
#include "SelectionDescription.h"
#include "ZORDlgMeasureEdgeDialog.h"
#include "ZORDlgMeasureGeometryCreation.h"

namespace {

using Kind = ZORSiMeasureItemType;

constexpr RowSpec kDescription{RowKind::Text, "EdgeTypeLabel", "EdgeType"};
// Several kinds share this row: it shows a lone point, the start of an edge and the first point of
// a thickness or a three-point angle.
constexpr RowSpec kStart{.kind = RowKind::Coordinates,
                         .caption = "StartLabel",
                         .field = "StartPt",
                         .captionKey = "Point1Label"};
constexpr RowSpec kProjectedAngles{RowKind::ProjectedAngles, "ProjectedAngleLabel",
                                   "ProjectedAngle", "ANGLE"};
constexpr RowSpec kThirdPoint{RowKind::Coordinates, "Point3Label", "ProjectedAngle"};
constexpr RowSpec kDirection{RowKind::Coordinates, "DirectionLabel", "DirectionPt", "SCALAR"};
constexpr RowSpec kVolume{RowKind::Value, "VolumeLabel", "Volume", "VOLUME"};
constexpr RowSpec kArea{RowKind::Value, "AreaLabel", "Area", "AREA"};
constexpr RowSpec kCentreOfGravity{RowKind::Coordinates, "CenterOfGravityLabel",
                                   "CenterOfGravityPt"};
constexpr RowSpec kPlane{RowKind::PlaneEquation, "PlaneLabel", "Plane"};
constexpr RowSpec kPerimeter{RowKind::Value, "PerimeterLabel", "Perimeter"};

// Three decisions rest on this: whether DisplayResults enables geometry creation, whether a result
// can stand for several elements, and which buttons the creation dialog gets. Points, thicknesses
// and three-point angles offer nothing.
GeometryRequest::Offer GeometryOffer(Kind kind) {
  if (kind == Kind::Edge) return GeometryRequest::Offer::Points;
  const bool hasCentre = kind == Kind::Surface || kind == Kind::Volume;
  return hasCentre ? GeometryRequest::Offer::CentreOfGravity : GeometryRequest::Offer::Nothing;
}

}  // namespace

using namespace arc_rows;

// Members not named in the braces get their defaults, here and in the setters below, so nothing of
// an earlier result survives in results_. The single point travels as point1 and is shown in the
// start row.
void ZORDlgMeasureEdgeDialog::SetPointResults(const ZORISiMeasure_var& measure,
                                              const ZORUnicodeString& name,
                                              ZORSiCalculationType calculationType,
                                              const ZORMathPoint& point) {
  TakeResults(
      measure,
      {.kind = Kind::Point, .calculationType = calculationType, .name = name, .point1 = point});
}

// Centre, angle and radius are stored whatever the edge type, but rows for them are added for arcs
// alone.
void ZORDlgMeasureEdgeDialog::SetEdgeResults(const ZORISiMeasure_var& measure,
                                             const ZORUnicodeString& name,
                                             ZORSiCalculationType calculationType,
                                             const ZORMathPoint& start, const ZORMathPoint& end,
                                             double length, ZORSiMeasureEdgeType edgeType,
                                             const ZORMathPoint& centre, double angle,
                                             double radius) {
  TakeResults(measure, {.kind = Kind::Edge,
                        .calculationType = calculationType,
                        .name = name,
                        .edgeType = edgeType,
                        .point1 = start,
                        .point2 = end,
                        .centre = centre,
                        .length = length,
                        .angle = angle,
                        .radius = radius});
}

// The centre of gravity goes into centre, the member that holds an arc's centre for an edge. The
// radius is stored for any surface type, though just cylinders and spheres show it.
void ZORDlgMeasureEdgeDialog::SetSurfaceResults(const ZORISiMeasure_var& measure,
                                                const ZORUnicodeString& name,
                                                ZORSiCalculationType calculationType, double area,
                                                const ZORMathPoint& centreOfGravity,
                                                double perimeter, const ZORMathPlane& plane,
                                                double radius,
                                                ZORSiMeasureSurfaceType surfaceType) {
  TakeResults(measure, {.kind = Kind::Surface,
                        .calculationType = calculationType,
                        .name = name,
                        .surfaceType = surfaceType,
                        .centre = centreOfGravity,
                        .radius = radius,
                        .area = area,
                        .perimeter = perimeter,
                        .plane = plane});
}

// Both names are kept because Description needs the two of them. Area and centre of gravity share
// their members and rows with surfaces.
void ZORDlgMeasureEdgeDialog::SetVolumeResults(const ZORISiMeasure_var& measure,
                                               const ZORUnicodeString& name,
                                               ZORSiCalculationType calculationType,
                                               const ZORUnicodeString& leafName, double volume,
                                               double area, const ZORMathPoint& centreOfGravity) {
  TakeResults(measure, {.kind = Kind::Volume,
                        .calculationType = calculationType,
                        .name = name,
                        .leafName = leafName,
                        .centre = centreOfGravity,
                        .area = area,
                        .volume = volume});
}

// The thickness is stored as length and comes out in the length row, which BuildThicknessRows
// captions anew. The calculation type is fixed to Approximate, as the caller passes none.
void ZORDlgMeasureEdgeDialog::SetThicknessResults(const ZORISiMeasure_var& measure,
                                                  const ZORUnicodeString& name, double thickness,
                                                  const ZORMathPoint& point1,
                                                  const ZORMathPoint& point2) {
  TakeResults(measure, {.kind = Kind::Thickness,
                        .calculationType = ZORSiCalculationType::Approximate,
                        .name = name,
                        .point1 = point1,
                        .point2 = point2,
                        .length = thickness});
}

// No name is stored, since Description uses a fixed text for this kind. The projected angles are
// kept in the order XY, YZ, ZX.
void ZORDlgMeasureEdgeDialog::SetAngle3PointsResults(const ZORISiMeasure_var& measure,
                                                     ZORSiCalculationType calculationType,
                                                     double angle, double angleXY, double angleYZ,
                                                     double angleZX, const ZORMathPoint& point1,
                                                     const ZORMathPoint& point2,
                                                     const ZORMathPoint& point3) {
  TakeResults(measure, {.kind = Kind::AngleThreePoints,
                        .calculationType = calculationType,
                        .point1 = point1,
                        .point2 = point2,
                        .point3 = point3,
                        .angle = angle,
                        .projectedAngles = {angleXY, angleYZ, angleZX}});
}

// The old kind has to be compared before results_ is replaced. A thickness after a thickness keeps
// its rows and gets new values; an edge after an edge builds anew, since a line and an arc need
// different rows.
void ZORDlgMeasureEdgeDialog::TakeResults(const ZORISiMeasure_var& measure, Results results) {
  // The rows of these two kinds depend on nothing but the flags.
  const bool rowsFit = results.kind == results_.kind &&
                       (results.kind == Kind::Thickness || results.kind == Kind::AngleThreePoints);
  measure_ = measure;
  results_ = std::move(results);
  // The axis is taken together with the results, so MakeGeometryRequest uses the axis of that
  // moment, even if the command has another one by then.
  pointsAxis_ = command_ ? command_->GetAxisTransformation() : std::nullopt;
  if (!rowsFit) Build();
  DisplayResults();
}

void ZORDlgMeasureEdgeDialog::ResetResults() {
  rows_->Clear({&kDescription, &kStart, &kEnd, &kDirection, &kCentre, &kCentreOfGravity, &kLength,
                &kAngle, &kRadius, &kDiameter, &kArea, &kVolume, &kPlane});
  results_.radius = 0.0;
  // With this kind the next TakeResults can't keep the rows for a thickness or a three-point
  // angle, and no geometry is offered. Apart from the radius, the other members keep their old
  // values until then.
  results_.kind = Kind::NotAcceptable;
}

void ZORDlgMeasureEdgeDialog::BuildResults() {
  const Kind kind = results_.kind;
  // A three-point angle shows its calculation type whatever the flag says. With NotAcceptable, so
  // without a result, the row is left out even if its flag is set.
  rows_->AddIf(kind == Kind::AngleThreePoints ||
                   (kind != Kind::NotAcceptable && flags_[ItemFlag::CalculationMode]),
               kCalculation);
  const bool arc = results_.edgeType == ZORSiMeasureEdgeType::Arc;
  if (kind == Kind::Point) BuildPointRows();
  if (kind == Kind::Edge && !arc) BuildEdgeRows();
  if (kind == Kind::Edge && arc) BuildArcRows();
  if (kind == Kind::Surface) BuildSurfaceRows();
  if (kind == Kind::Volume) BuildVolumeRows();
  if (kind == Kind::Thickness) BuildThicknessRows();
  if (kind == Kind::AngleThreePoints) BuildAngleRows();

  // Without a result, or with the flags of a point all off, there are no rows. A blank label then
  // stands in for them, and there is no invert button.
  if (rows_->Count() > 0) {
    AddInvertButton("MeasItemInvertButton");
  } else {
    rows_->GetFrame()->Add<ZORDlgLabel>("DummyLabel")->SetTitle(" ");
  }
}

void ZORDlgMeasureEdgeDialog::BuildPointRows() {
  rows_->AddIf(flags_[ItemFlag::PointDescription], kDescription);
  rows_->AddIf(flags_[ItemFlag::Point], kStart);
  (*rows_)[kStart].SetCaption(ItemText("PointOnlyLabel"));
}

void ZORDlgMeasureEdgeDialog::BuildEdgeRows() {
  const bool line = results_.edgeType == ZORSiMeasureEdgeType::Line;
  rows_->AddIf(flags_[ItemFlag::EdgeDescription], kDescription);
  rows_->AddIf(flags_[ItemFlag::EdgeLength], kLength);
  rows_->AddIf(flags_[ItemFlag::EdgeStartPoint], kStart);
  rows_->AddIf(flags_[ItemFlag::EdgeEndPoint], kEnd);
  // The direction is worked out from the two end points, so it fits a straight edge; for a curve
  // it would be that of the chord.
  rows_->AddIf(flags_[ItemFlag::EdgeDirection] && line, kDirection);
}

void ZORDlgMeasureEdgeDialog::BuildArcRows() {
  rows_->AddIf(flags_[ItemFlag::ArcDescription], kDescription);
  rows_->AddIf(flags_[ItemFlag::ArcLength], kLength);
  rows_->AddIf(flags_[ItemFlag::ArcAngle], kAngle);
  rows_->AddIf(flags_[ItemFlag::ArcRadius], kRadius);
  rows_->AddIf(flags_[ItemFlag::ArcDiameter], kDiameter);
  rows_->AddIf(flags_[ItemFlag::ArcStartPoint], kStart);
  rows_->AddIf(flags_[ItemFlag::ArcEndPoint], kEnd);
  rows_->AddIf(flags_[ItemFlag::ArcCenterPoint], kCentre);
}

void ZORDlgMeasureEdgeDialog::BuildSurfaceRows() {
  using Type = ZORSiMeasureSurfaceType;
  const Type type = results_.surfaceType;
  rows_->AddIf(flags_[ItemFlag::SurfaceDescription], kDescription);
  // No flag governs the radius: the type of the surface alone decides.
  rows_->AddIf(type == Type::Cylinder || type == Type::Sphere, kRadius);
  rows_->AddIf(flags_[ItemFlag::SurfaceArea], kArea);
  rows_->AddIf(flags_[ItemFlag::SurfaceCOfG], kCentreOfGravity);
  rows_->AddIf(flags_[ItemFlag::SurfacePlane] && type == Type::Plane, kPlane);
  rows_->AddIf(flags_[ItemFlag::SurfacePerimeter], kPerimeter);
}

// The area and centre of gravity rows are those of a surface, but under flags of the volume, so
// the two kinds can be customised separately.
void ZORDlgMeasureEdgeDialog::BuildVolumeRows() {
  rows_->AddIf(flags_[ItemFlag::VolumeDescription], kDescription);
  rows_->AddIf(flags_[ItemFlag::Volume], kVolume);
  rows_->AddIf(flags_[ItemFlag::VolumeArea], kArea);
  rows_->AddIf(flags_[ItemFlag::VolumeCOfG], kCentreOfGravity);
}

// These four rows ignore the flags; just the calculation row from BuildResults depends on one.
// TakeResults relies on this when it keeps the rows for the next thickness.
void ZORDlgMeasureEdgeDialog::BuildThicknessRows() {
  for (const RowSpec* spec : {&kDescription, &kLength, &kStart, &kDirection}) rows_->Add(*spec);
  (*rows_)[kLength].SetCaption(ItemText("ThicknessLabel"));
  (*rows_)[kStart].SetCaption(ItemText("PointOnlyLabel"));
}

// The start and end rows serve as the first and second point. The choice must go on depending on
// the flags alone, or TakeResults would keep rows that don't fit the new values.
void ZORDlgMeasureEdgeDialog::BuildAngleRows() {
  rows_->AddIf(flags_[ItemFlag::Angle3PointsDescription], kDescription);
  rows_->AddIf(flags_[ItemFlag::Angle3PointsAngle], kAngle);
  rows_->AddIf(flags_[ItemFlag::Angle3PointsProjectedAngle], kProjectedAngles);
  rows_->AddIf(flags_[ItemFlag::Angle3PointsPoint1], kStart, kThirdPoint.field);
  rows_->AddIf(flags_[ItemFlag::Angle3PointsPoint2], kEnd, kThirdPoint.field);
  rows_->AddIf(flags_[ItemFlag::Angle3PointsPoint3], kThirdPoint);
}

// Only the rows of the result's kind exist, so every value can simply be offered to its row.
void ZORDlgMeasureEdgeDialog::DisplayResults() {
  SetButtonSensitivity(ZORDlgButton::OK, true);
  if (GeometryOffer(results_.kind) != GeometryRequest::Offer::Nothing) EnableGeometryCreation();
  const ResultRows& rows = *rows_;
  rows[kCalculation].Show(CalculationTypeText(results_.calculationType));
  rows[kDescription].Show(Description());
  rows[kLength].Show(results_.length);
  rows[kAngle].Show(results_.angle);
  rows[kProjectedAngles].Show(results_.projectedAngles);
  rows[kRadius].Show(results_.radius);
  // The diameter is not stored: a radius of 4.5 is shown as 9.
  rows[kDiameter].Show(2.0 * results_.radius);
  rows[kStart].Show(results_.point1);
  rows[kEnd].Show(results_.point2);
  rows[kThirdPoint].Show(results_.point3);
  // The same member is offered again to the centre of gravity row below; no kind builds both rows.
  rows[kCentre].Show(results_.centre);
  rows[kVolume].Show(results_.volume);
  rows[kArea].Show(results_.area);
  rows[kCentreOfGravity].Show(results_.centre);
  DisplayDerivedValues();
  // This has to come last, because it overwrites values shown above.
  if (IsMultipleSelection()) BlankValuesOfOneElement();
}

void ZORDlgMeasureEdgeDialog::DisplayDerivedValues() {
  const ResultRows& rows = *rows_;
  const ZORMathVector span = results_.point2 - results_.point1;
  // From (1, 2, 3) to (1, 2, 8) an edge shows the unit direction (0, 0, 1), but a thickness shows
  // the whole span (0, 0, 5).
  rows[kDirection].Show(results_.kind == Kind::Thickness ? span : span.Normalized());

  const ZORMathVector normal = results_.plane.GetNormal();
  // A point lies on the plane if its dot product with the normal equals this offset. With the
  // normal (0, 0, 1) and the origin (5, 7, 12) the four fields show 0, 0, 1 and 12.
  const double offset = normal.Dot(results_.plane.GetOrigin().AsVector());
  rows[kPlane].ShowEach({normal.x, normal.y, normal.z, offset});

  // A perimeter of exactly zero is taken to mean that there is none.
  if (results_.perimeter == 0.0) {
    rows[kPerimeter].ShowNotApplicable();
  } else {
    rows[kPerimeter].Show(results_.perimeter);
  }
}

// A multiple selection is recognised by its name, which has to equal the text that ItemText gives
// for MultiSelection. Kinds that offer no geometry, such as a thickness, never count as one.
bool ZORDlgMeasureEdgeDialog::IsMultipleSelection() const {
  const bool addsUp = GeometryOffer(results_.kind) != GeometryRequest::Offer::Nothing;
  return addsUp && results_.name == ItemText("MultiSelection");
}

// End points, direction, radius, angle and plane describe one element and mean nothing for
// several. Length, area, volume, perimeter and centre of gravity keep the values already shown.
void ZORDlgMeasureEdgeDialog::BlankValuesOfOneElement() {
  for (const RowSpec* spec :
       {&kStart, &kEnd, &kDirection, &kRadius, &kDiameter, &kAngle, &kPlane}) {
    (*rows_)[*spec].ShowNotApplicable();
  }
  (*rows_)[kCentre].Clear();
}

ZORUnicodeString ZORDlgMeasureEdgeDialog::Description() const {
  if (IsMultipleSelection()) return results_.name;
  switch (results_.kind) {
    case Kind::Point:
      return DescribeItemPoint(results_.name);
    case Kind::Edge:
      return DescribeItemEdge(results_.edgeType, results_.name);
    case Kind::Surface:
      return DescribeItemSurface(results_.surfaceType, results_.name);
    case Kind::Volume:
      return DescribeItemVolume(results_.leafName, results_.name);
    case Kind::Thickness:
      return ItemText("ThicknessLabel") + ItemText("OnLabel") + results_.name;
    case Kind::AngleThreePoints:
      return ItemText("MultiSelOfPoints");
    default:
      return {};
  }
}

// For a surface or a volume both points are the centre, and the creation dialog uses the first. If
// no axis was stored with the results, the points go out unchanged.
GeometryRequest ZORDlgMeasureEdgeDialog::MakeGeometryRequest() const {
  const bool edge = results_.kind == Kind::Edge;
  GeometryRequest request{GeometryOffer(results_.kind), measure_,
                          edge ? results_.point1 : results_.centre,
                          edge ? results_.point2 : results_.centre};
  if (pointsAxis_) request.Transform(*pointsAxis_);
  return request;
}
