/*
 * Links a model object to the rep that shows it and keeps that rep's look in step with the
 * object's properties. GetRep builds the rep on first need, and SetCurrentRep swaps a new one in
 * where the old one stood. ModifyRep sorts changes: new properties are only applied to the rep at
 * hand, while other changes ask for a rebuild. Property values end up in SetGraphicAttributeSet,
 * apart from a point's symbol.
 */
#include "ZORExtIVisu.h"

#include "ZOR3DGeomRep.h"
#include "ZORIVisProperties.h"
#include "ZORVisManager.h"

namespace {

bool Covers(ZORVisPropertyType asked, ZORVisPropertyType property) {
  return asked == ZORVisPropertyType::All || asked == property;
}

}  // namespace

HRESULT ZORIVisu::DecodeGraphic(ZORRepPath& picked, ZORPathElement& path) {
  return ZORVisManager::GetVisManager().DecodeNextGraphicElement(picked, path);
}

ZORRep* ZORExtIVisu::GetRep() {
  if (!GiveRep()) ZORVisManager::GetVisManager().Build(*this);
  return GiveRep();
}

void ZORExtIVisu::SetCurrentRep(const ZORRep_var& rep) {
  // rep_ already holds the new rep while the bags are changed, and the local keeps the old one
  // alive meanwhile.
  if (const ZORRep_var old = std::exchange(rep_, rep)) old->ReplaceInBags(rep);
  // A rep that already has a model keeps it.
  if (rep && !rep->GetModel()) rep->SetModel(GetImpl());
}

int ZORExtIVisu::ModifyRep(const ZORNotification& change) {
  if (dynamic_cast<const ZORModifyVisProperties*>(&change))
    ApplyProperties();
  else
    ZORVisManager::GetVisManager().Rebuild(*this);
  return 0;
}

void ZORExtIVisu::ApplyProperties() {
  const ZORIVisProperties_var properties = GetImpl();
  if (!rep_ || !properties) return;
  const auto read = [&](ZORVisGeomType geometry) {
    ZORVisPropertiesValues values;
    properties->GetPropertiesAtt(values, ZORVisPropertyType::All, geometry);
    return values;
  };
  ZORRep* rep = rep_.Get();
  // Mesh and line values land in the same attribute set by default, so the later line values win
  // where both are given: a red mesh with blue lines turns blue.
  SetMeshGraphicAttribute(rep, ZORVisPropertyType::All, read(ZORVisGeomType::Mesh));
  SetLineGraphicAttribute(rep, ZORVisPropertyType::All, read(ZORVisGeomType::Line));
  SetPointGraphicAttribute(rep, ZORVisPropertyType::All, read(ZORVisGeomType::Point));
  const ZORVisPropertiesValues global = read(ZORVisGeomType::Global);
  // Show and pick are read from Global last, so they override what the reads above may have set.
  SetShowGraphicAttribute(rep, ZORVisPropertyType::Show, global);
  SetPickGraphicAttribute(rep, ZORVisPropertyType::Pick, global);
}

void ZORExtIVisu::SetGraphicAttributeSet(ZORGraphicAttributeSet& set, ZORVisPropertyType type,
                                         const ZORVisPropertiesValues& values) {
  using enum ZORVisPropertyType;
  if (values.color && Covers(type, Color)) {
    const ZORColor& color = *values.color;
    // A new colour keeps the old alpha, as opacity is a property of its own.
    set.SetColorRGBA({color.red, color.green, color.blue, set.GetColorRGBA().alpha});
  }
  if (values.opacity && Covers(type, Opacity)) {
    ZORColor color = set.GetColorRGBA();
    // Opacity counts from 0 to 255 like alpha. One equal to the present alpha writes no colour.
    color.alpha = static_cast<std::uint8_t>(*values.opacity);
    if (color != set.GetColorRGBA()) set.SetColorRGBA(color);
  }
  if (values.width && Covers(type, Width)) set.SetThickness(*values.width);
  if (values.show && Covers(type, Show)) set.SetHidden(values.show == ZORShowAttribute::Hidden);
  if (values.pick && Covers(type, Pick)) set.SetPickable(values.pick == ZORPickAttribute::Pickable);
}

void ZORExtIVisu::SetMeshGraphicAttribute(ZORRep* rep, ZORVisPropertyType type,
                                          const ZORVisPropertiesValues& values) {
  if (rep) SetGraphicAttributeSet(rep->GetGraphicAttributeSet(), type, values);
}

void ZORExtIVisu::SetLineGraphicAttribute(ZORRep* rep, ZORVisPropertyType type,
                                          const ZORVisPropertiesValues& values) {
  // The class name in the call bypasses an override of the mesh method in a derived class.
  ZORExtIVisu::SetMeshGraphicAttribute(rep, type, values);
}

void ZORExtIVisu::SetPointGraphicAttribute(ZORRep* rep, ZORVisPropertyType type,
                                           const ZORVisPropertiesValues& values) {
  auto* point = dynamic_cast<ZOR3DPointRep*>(rep);
  if (!point) return;
  SetGraphicAttributeSet(point->GetGraphicAttributeSet(), type, values);
  if (values.symbol && Covers(type, ZORVisPropertyType::Symbol)) point->SetSymbol(*values.symbol);
}

void ZORExtIVisu::SetShowGraphicAttribute(ZORRep* rep, ZORVisPropertyType type,
                                          const ZORVisPropertiesValues& values) {
  ZORExtIVisu::SetMeshGraphicAttribute(rep, type, values);
}

void ZORExtIVisu::SetPickGraphicAttribute(ZORRep* rep, ZORVisPropertyType type,
                                          const ZORVisPropertiesValues& values) {
  ZORExtIVisu::SetMeshGraphicAttribute(rep, type, values);
}
