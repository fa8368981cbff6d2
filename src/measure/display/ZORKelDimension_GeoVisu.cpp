/*
 * Turns a measure dimension into a bag of line, arrow and label reps, and sets colours, widths and
 * symbols on the parts of such a bag. Both BuildRep variants go through BuildAnnotation, which
 * sets the shared label state, fills a new bag through one of the rep builders, makes it the
 * current rep and hands the notable children to the command that owns the dimension. The attribute
 * setters walk down a given rep and decide by class or measure category which parts a property
 * applies to. The 3D variant adds a review test, a limit on arcs, the recovery of the measure and
 * the colour for failed measures.
 */
#include "ZORKelDimension_GeoVisu.h"

#include "DimensionAccess.h"
#include "ResultAxis.h"
#include "ZORCustomRep.h"
#include "ZORDimensionBetweenRepBuilder.h"
#include "ZORDimensionItemRepBuilder.h"
#include "ZORIDimensionOwner.h"
#include "ZORKelMeasFeatServices.h"
#include "ZORKelMeasure_VisProperties.h"
#include "ZORKelTextBackgroundRep.h"
#include "ZORKelTextRep.h"
#include "ZORMeasureLabelServices.h"
#include "ZORMeasurePathUtils.h"
#include "ZORRender.h"
#include "ZORSiInMeasure.h"

namespace {

// One less than the largest 8-bit value. ApplyColor writes it over whatever alpha the property's
// colour carries.
constexpr std::uint8_t kLineAlpha = 254;

// Drawn over the model: a dimension line often runs through material, and its arrows and its label
// say little without it.
class AnnotationBag : public ZOR3DBagRep {
 protected:
  // The layer has to be raised before the base class draws, because that call is what draws the
  // children.
  void DrawContent(ZORRender& render) override {
    ZORRender::Scope scope(render, GetGraphicAttributeSet());
    scope.RaiseTo(ZORDrawLayer::Marks);
    ZOR3DBagRep::DrawContent(render);
  }
};

// The axis system in which the measure gave the coordinates that it stores.
ZORMathAxis ResultAxisOf(ZORISiMeasure* measure) {
  // Without a recorded placement the coordinates are taken in ZORMathOIJK. The measure can be null
  // here, since BuildAnnotation passes it on untested.
  return result_axis::PlacementAsMeasured(measure).value_or(ZORMathOIJK);
}

ZORVisPropertiesValues ReadProperty(ZORBaseUnknown* object, ZORVisPropertyType type,
                                    ZORVisGeomType geometry) {
  // An object without the properties interface yields values with nothing filled in, so callers
  // test each field before they use it.
  ZORVisPropertiesValues values;
  if (const ZORIVisProperties_var properties = object)
    properties->GetPropertiesAtt(values, type, geometry);
  return values;
}

// Plates and label texts read these while they are built.
void PrepareLabels(ZORISiDimension& dimension, const ZORISiMeasure_var& measure) {
  ZORKelTextBackgroundGP::SetCutCornerMode(ZORKelMeasFeatServices::GetContextCreation(measure));
  const auto style = ReadProperty(&dimension, ZORVisPropertyType::LineType, ZORVisGeomType::Style);
  // Without a line type the call is skipped, and the outline mode stays as the previous dimension
  // left it.
  if (style.lineType) ZORKelTextBackgroundGP::SetOutlineMode(*style.lineType);
  ZORMeasureLabelServices::SetCurrentMeasure(measure);
}

// Chooses the builder by dimension type and notes the children that manipulators may need. The
// children are found by fixed index, so the bag must be empty on entry, and the index constants
// must match the order in which the builders add their children.
ZORDimensionReps FillBag(ZORISiDimension& dimension, const ZORMathAxis& axis, bool withArcs,
                         ZOR3DBagRep& bag) {
  using enum ZORKelDimensionType;
  const ZORKelDimensionType type = dimension.GetType();
  ZORDimensionReps reps;
  if (type == Distance || type == DistanceWithAngle) {
    ZORDimensionBetweenRepBuilder(&dimension).BuildDistanceRep(&bag);
    reps.distanceLine = ChildAt(bag, kDimensionLineChild);
    reps.distanceLabel = ChildAt(bag, kBetweenLabelChild);
    // For the Item command the distance label is also the item's label, so the owner finds the
    // same rep under both names.
    if (dimension.GetCmdType() == ZORKelMeasureCmdType::Item) reps.itemLabel = reps.distanceLabel;
  } else if (type == Angle && withArcs) {
    ZORDimensionBetweenRepBuilder(&dimension).BuildAngleRep(&bag);
    reps.angleArc = ChildAt(bag, kDimensionLineChild);
    reps.angleLabel = ChildAt(bag, kBetweenLabelChild);
  } else if (type == Radius && withArcs) {
    ZORDimensionItemRepBuilder(&dimension, &axis).BuildArcRep(&bag);
    reps.radiusLine = ChildAt(bag, kRadiusLineChild);
    reps.radiusArrow = ChildAt(bag, kRadiusArrowChild);
    reps.radiusLabel = ChildAt(bag, kRadiusLabelChild);
  } else {
    // Angle and Radius also end up here when arcs are not wanted. An angle over two selections in
    // the 3D variant, for example, gets an item label and no arc, and the arc and radius fields
    // stay unset.
    ZORDimensionItemRepBuilder(&dimension, &axis).BuildItemRep(&bag);
    reps.itemLabel = ChildAt(bag, kItemLabelChild);
  }
  return reps;
}

// Goes depth first and accepts a null rep. "Leaf" means "not a bag" here: such a rep gets the
// action, and its children, if it has some, are visited as well.
template <class Action>
void ForEachLeaf(ZORRep* rep, const Action& action) {
  if (!rep) return;
  if (!rep->IsBag()) action(*rep);
  for (const ZORRep_var& child : rep->GetChildren()) ForEachLeaf(child.Get(), action);
}

ZORMeasureCategory CategoryOf(ZORRep& rep) {
  return ZORSiInMeasure().DetermineCategory(ZORRepPath(&rep));
}

void ApplyColor(ZORGraphicAttributeSet& set, const ZORVisPropertiesValues& values) {
  // Values without a colour leave the set alone, so a change of width by itself does not disturb
  // colours.
  if (!values.color) return;
  ZORColor color = *values.color;
  color.alpha = kLineAlpha;
  set.SetColorRGBA(color);
}

void ApplyLineAttributes(ZORRep& rep, const ZORVisPropertiesValues& values) {
  const auto apply = [&](ZORGraphicAttributeSet& set) {
    ApplyColor(set, values);
    if (values.width) set.SetThickness(*values.width);
  };
  // A custom rep has several attribute sets, and all of them must change or its parts would differ
  // in look. Other reps have one set, and it changes only for arcs and for reps of the Edge
  // category.
  if (auto* custom = rep.As<ZOR3DCustomRep>()) {
    for (int i = 0; i < custom->GetGPSize(); ++i) apply(custom->GetAttribut(i));
  } else if (rep.As<ZOR3DArcCircleRep>() || CategoryOf(rep) == ZORMeasureCategory::Edge) {
    apply(rep.GetGraphicAttributeSet());
  }
}

void ApplyPointAttributes(ZORRep& rep, const ZORVisPropertiesValues& values) {
  if (CategoryOf(rep) != ZORMeasureCategory::Point) return;
  ApplyColor(rep.GetGraphicAttributeSet(), values);
  // The colour goes to every rep of the Point category, but the symbol needs a real point rep.
  auto* point = rep.As<ZOR3DPointRep>();
  if (point && values.symbol) point->SetSymbol(*values.symbol);
}

}  // namespace

HRESULT ZORKelDimension_GeoVisu::DecodeGraphic(ZORRepPath& picked, ZORPathElement& path) {
  // The brothers must be in the path before the base class decodes the pick, because it goes on
  // with the same path.
  if (const ZORIBrothers_var brothers = GetImpl())
    for (const ZORBaseUnknown_var& brother : brothers->GetBrothers())
      path.AddBrotherElement(brother);
  return ZORExtIVisu::DecodeGraphic(picked, path);
}

// Mesh properties dress the label: the plate takes the given colour and opacity, while the text
// takes the colour stored for the Text geometry. Leaves of other classes are passed over.
void ZORKelDimension_GeoVisu::SetMeshGraphicAttribute(ZORRep* rep, ZORVisPropertyType /*type*/,
                                                      const ZORVisPropertiesValues& values) {
  // Read once for the whole walk. The given values cannot serve, since their colour is meant for
  // the plate.
  const auto text = ReadProperty(GetImpl(), ZORVisPropertyType::Color, ZORVisGeomType::Text);
  ForEachLeaf(rep, [&](ZORRep& leaf) {
    ZORGraphicAttributeSet& set = leaf.GetGraphicAttributeSet();
    if (leaf.IsAKindOf(ZORKelTextRep::ClassName())) {
      if (text.color) set.SetColorRGBA(*text.color);
    } else if (leaf.IsAKindOf(ZORKelTextBackgroundRep::ClassName())) {
      SetGraphicAttributeSet(set, ZORVisPropertyType::Color, values);
      SetGraphicAttributeSet(set, ZORVisPropertyType::Opacity, values);
      // The type is set in both directions, so a plate that was transparent becomes plain again
      // once its opacity is back at kOpaque.
      if (values.opacity)
        set.SetType(values.opacity < kOpaque ? ZORGraphicType::Transparent : ZORGraphicType::Plain);
    }
  });
}

void ZORKelDimension_GeoVisu::SetPointGraphicAttribute(ZORRep* rep, ZORVisPropertyType /*type*/,
                                                       const ZORVisPropertiesValues& values) {
  ForEachLeaf(rep, [&](ZORRep& leaf) { ApplyPointAttributes(leaf, values); });
}

void ZORKelDimension_GeoVisu::SetLineGraphicAttribute(ZORRep* rep, ZORVisPropertyType /*type*/,
                                                      const ZORVisPropertiesValues& values) {
  ForEachLeaf(rep, [&](ZORRep& leaf) { ApplyLineAttributes(leaf, values); });
}

ZORIDimensionOwner* ZORKelDimension_GeoVisu::OwnerOf(ZORISiDimension& dimension) {
  using enum ZORKelMeasureCmdType;
  const ZORKelMeasureCmdType command = dimension.GetCmdType();
  // The cast below is unchecked. It relies on these three commands having an owner that implements
  // ZORIDimensionOwner, so a command type may join the list only if its owner does too. For other
  // commands the result is null and callers skip the owner.
  if (command != Between && command != Item && command != Arcs) return nullptr;
  return static_cast<ZORIDimensionOwner*>(dimension.GetOwnerCommand());
}

ZORRep_var ZORKelDimension_GeoVisu::BuildAnnotation(ZORISiDimension& dimension, bool withArcs) {
  const ZORISiMeasure_var measure = FatherMeasure(dimension);
  // This must come before FillBag, since a plate copies the shared modes when it is constructed.
  // Without a measure the shared state stays as it was.
  if (measure) PrepareLabels(dimension, measure);
  const ZOR3DBagRep_var bag = MakeRef<AnnotationBag>();
  const ZORDimensionReps reps = FillBag(dimension, ResultAxisOf(measure), withArcs, *bag);
  // A command that takes its measure back attaches new manipulators to the current rep.
  SetCurrentRep(bag);
  if (ZORIDimensionOwner* owner = OwnerOf(dimension)) owner->UpdateManipulators(reps);
  return bag;
}

ZORRep_var ZORKelDimension_3DGeoVisu::BuildRep() {
  const ZORISiDimension_var dimension = GetImpl();
  // Leaves before BuildAnnotation, so that a dimension not shown changes neither the shared label
  // state nor the current rep.
  if (!dimension || IsShownInReview(GetImpl())) return {};
  // Several selections have no common arc.
  const bool withArcs =
      ZORKelMeasFeatServices::GetSelectionCOGPoints(FatherMeasure(*dimension)).size() < 2;
  ZORRep_var annotation = BuildAnnotation(*dimension, withArcs);
  // Has to follow BuildAnnotation, which has by then made the new bag the current rep and updated
  // the owner's manipulators.
  if (ZORIDimensionOwner* owner = OwnerOf(*dimension))
    owner->RecoverMeasure(dimension->GetFather());
  return annotation;
}

void ZORKelDimension_3DGeoVisu::SetLineGraphicAttribute(ZORRep* rep, ZORVisPropertyType type,
                                                        const ZORVisPropertiesValues& values) {
  ZORVisPropertiesValues shown = values;
  const ZORISiDimension_var dimension = GetImpl();
  // The colour is forced even when the incoming change carries none, so a change of width alone
  // also gives the lines of a failed measure this colour.
  if (dimension && HasFailed(FatherMeasure(*dimension))) shown.color = kFailedMeasureColor;
  ZORKelDimension_GeoVisu::SetLineGraphicAttribute(rep, type, shown);
}

ZORRep_var ZORKelDimension_QEPGeoVisu::BuildRep() {
  const ZORISiDimension_var dimension = GetImpl();
  // Arcs are wanted here whatever the number of selections. This variant has no review test and
  // does not ask the owner to recover the measure.
  return dimension ? BuildAnnotation(*dimension, true) : ZORRep_var();
}
