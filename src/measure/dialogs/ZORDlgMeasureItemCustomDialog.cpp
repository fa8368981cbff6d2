/*
 * Builds the customisation dialog for item measures: one titled frame for each kind of element,
 * with a button for each result flag. The constructor hands the base the flag sets, adds the
 * frames and, in edit mode, leaves only the frame of the measured kind sensitive. Frames are
 * matched by name, so the names in FrameOf and in Build must stay equal.
 */
#include "ZORDlgMeasureItemCustomDialog.h"

#include "ZORDlgFrame.h"

namespace {

// Empty for a kind without a frame.
std::string_view FrameOf(ZORSiMeasureItemType itemType, ZORSiMeasureEdgeType edgeType) {
  switch (itemType) {
    case ZORSiMeasureItemType::Point:
      return "PointFrame";
    case ZORSiMeasureItemType::Edge:
      // The edge type counts only here; for the other kinds it is ignored.
      return edgeType == ZORSiMeasureEdgeType::Arc ? "ArcEdgeFrame" : "EdgeFrame";
    case ZORSiMeasureItemType::Surface:
      return "SurfaceFrame";
    case ZORSiMeasureItemType::Volume:
    case ZORSiMeasureItemType::Complex:
      return "VolumeFrame";
    case ZORSiMeasureItemType::AngleThreePoints:
      return "AngleBy3PointsFrame";
    default:
      // No frame has an empty name, so in edit mode such a kind leaves all the frames insensitive.
      return {};
  }
}

}  // namespace

ZORDlgMeasureItemCustomDialog::ZORDlgMeasureItemCustomDialog(
    ZORDialog* parent, ZORDlgMeasureEdgeDialog* panel, bool editMode, ZORSiMeasureItemType itemType,
    ZORSiMeasureEdgeType edgeType, const ZORResultCustomization* flags)
    : ZORDlgMeasureCustomDialog(parent, "MeasItemCustomise", panel, editMode, kItemFlagsKey, flags,
                                AllButInertia()) {
  SetOrientation(ZORDlgOrientation::Horizontal);
  // The loop below walks the children, so the frames have to exist before it runs.
  Build();
  if (!editMode) return;
  for (ZORDialog* frame : GetChildren()) {
    // For an edge of type Arc, ArcEdgeFrame stays sensitive and EdgeFrame is switched off with the
    // rest.
    frame->SetSensitivity(frame->GetName() == FrameOf(itemType, edgeType));
  }
}

// Static because its result is an argument of the base constructor, at which point the object does
// not exist yet. None of the frames has a button for Inertia, which is therefore cleared in this
// set.
ZORResultCustomization ZORDlgMeasureItemCustomDialog::AllButInertia() {
  ZORResultCustomization flags = AllFlags();
  flags[ItemFlag::Inertia] = 0;
  return flags;
}

void ZORDlgMeasureItemCustomDialog::AddFrame(const char* name,
                                             std::initializer_list<FlagButton> buttons) {
  AddFlagButtons(Add<ZORDlgFrame>(name, ZORDlgOrientation::Vertical, ZORDlgFrameStyle::Titled),
                 buttons);
}

void ZORDlgMeasureItemCustomDialog::Build() {
  using enum ItemFlag;
  AddFrame("AngleBy3PointsFrame", {{"Description", Angle3PointsDescription},
                                   {"Angle", Angle3PointsAngle},
                                   {"ProjectedAngle", Angle3PointsProjectedAngle},
                                   {"Point1", Angle3PointsPoint1},
                                   {"Point2", Angle3PointsPoint2},
                                   {"Point3", Angle3PointsPoint3}});
  AddFrame("PointFrame", {{"Description", PointDescription}, {"Point", Point}});
  AddFrame("EdgeFrame", {{"Description", EdgeDescription},
                         {"Length", EdgeLength},
                         {"StartPoint", EdgeStartPoint},
                         {"EndPoint", EdgeEndPoint},
                         {"Direction", EdgeDirection}});
  // Length, StartPoint and EndPoint appear in EdgeFrame too, but are bound to flags of their own
  // here, so arcs and other edges are customised independently.
  AddFrame("ArcEdgeFrame", {{"Description", ArcDescription},
                            {"Length", ArcLength},
                            {"Angle", ArcAngle},
                            {"Radius", ArcRadius},
                            {"Diameter", ArcDiameter},
                            {"StartPoint", ArcStartPoint},
                            {"EndPoint", ArcEndPoint},
                            {"CenterPoint", ArcCenterPoint}});
  AddFrame("SurfaceFrame", {{"Description", SurfaceDescription},
                            {"Area", SurfaceArea},
                            {"COfG", SurfaceCOfG},
                            {"Plane", SurfacePlane},
                            {"Perimeter", SurfacePerimeter}});
  // Serves both the Volume and the Complex kind.
  AddFrame("VolumeFrame", {{"Description", VolumeDescription},
                           {"Volume", Volume},
                           {"Area", VolumeArea},
                           {"COfG", VolumeCOfG}});
}
