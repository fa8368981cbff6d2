/*
 * Keeps the definition of a measure (selections, modes, axis system) and its list of dimensions in
 * the attributes of a MEASURE feature, and publishes its results as parameters. ZORKelMeasureExt
 * turns a computation into those dimensions and parameters. The object also subscribes to events
 * of the selections, of the parts of their products and of the axis system, with
 * OnLinkedObjectEvent to receive them. As subscriptions belong to the object and not to the
 * attributes, they have to be made anew for each new object.
 */
#pragma once

#include <string_view>

#include "ZOREvents.h"
#include "ZORISiMeasure.h"

class ZORIParmPublisher;
class ZORIRhuParmFactory;

// The MEASURE feature. All but the transient flag and the subscriptions lies in its attributes.
class ZORKelMeasure : public ZOREventSubscriber, public ZORISiMeasure {
  ZOR_CLASS(ZORKelMeasure, ZOREventSubscriber)

  int GetNbDimensions() override;
  ZORISiDimension_var GetDimension(int index) override;
  HRESULT AddDimension(const ZORISiDimension_var& dimension, bool show, ZORNotify notify) override;
  bool GetShowDim(int index) override;
  // The flag belongs to the measure and not to the dimension, and goes when the dimension is
  // removed. An index kept across a removal may therefore mean another dimension.
  HRESULT SetShowDim(int index, bool show, ZORNotify notify) override;
  ZORVar<ZORISpecObject> GetFather() override;
  HRESULT SetFather(const ZORVar<ZORISpecObject>& father) override;
  HRESULT SetProduct(int side, const ZORUnicodeString& name) override;
  HRESULT GetProduct(int side, ZORUnicodeString& name) override;
  HRESULT SetLeafName(const ZORUnicodeString& name) override;
  ZORUnicodeString GetLeafName() override;
  HRESULT SetItemType(int side, ZORSiMeasureItemType type) override;
  HRESULT GetItemType(int side, ZORSiMeasureItemType& type) override;
  HRESULT SetEdgeType(int side, ZORSiMeasureEdgeType type) override;
  HRESULT GetEdgeType(int side, ZORSiMeasureEdgeType& type) override;
  HRESULT SetSelection(int side, ZORPathElement* path) override;
  // The caller brings the path element to be filled: a plain pointer argument cannot hand back a
  // new one.
  HRESULT GetSelection(int side, ZORPathElement* path) override;
  HRESULT SetAxisSystemPathElem(ZORPathElement* path) override;
  HRESULT GetAxisSystemPathElem(ZORPathElement* path) override;
  HRESULT CreateExternalLink(int side) override;
  HRESULT SetAxisSystem(const ZORVar<ZORILinkableObject>& axisSystem) override;
  // The static type of the argument chooses between the two overloads, so a null axis system has
  // to be passed as a typed variable; an argument that converts equally well to both does not
  // compile.
  HRESULT SetAxisSystem(const ZORVar<ZORISpecObject>& axisSystem) override;
  HRESULT GetAxisSystem(ZORVar<ZORILinkableObject>& axisSystem) override;
  HRESULT GetAxisSystem(ZORVar<ZORISpecObject>& axisSystem) override;
  HRESULT SetGlobalAxisMode(int mode) override;
  HRESULT GetGlobalAxisMode(int& mode) override;
  HRESULT PublishResultParameters(const ZORKelMeasureResultTable& table) override;
  // For parameters that exist already: UpdateResultParameter fails when it finds none, and gets no
  // factory with which to make one.
  HRESULT UpdateResultParameters(const ZORKelMeasureResultTable& table) override;
  HRESULT RemoveUnmeasuredResultParameters() override;
  HRESULT FailIfDamaged() override;
  // A literal 0 chooses the overload that takes a side, and not this one with a null object.
  HRESULT CreateExternalLink(const ZORBaseUnknown_var& object) override;
  HRESULT CreateExternalLinks() override;
  HRESULT RemoveExternalLinks() override;
  HRESULT SetTransientFlag(unsigned char flag) override;
  HRESULT GetTransientFlag(unsigned char& flag) override;
  HRESULT SetSelectionMode(int side, ZORMeasSelectionMode mode) override;
  HRESULT GetSelectionMode(int side, ZORMeasSelectionMode& mode) override;
  HRESULT SetMeasureType(ZORKelMeasureType type) override;
  HRESULT GetMeasureType(ZORKelMeasureType& type) override;
  HRESULT SetCalculationType(ZORSiCalculationType type) override;
  HRESULT GetCalculationType(ZORSiCalculationType& type) override;
  HRESULT SetCalculationMode(ZORMeasModeOfCalc mode) override;
  HRESULT GetCalculationMode(ZORMeasModeOfCalc& mode) override;
  HRESULT SetPerimeter(double perimeter) override;
  HRESULT GetPerimeter(double& perimeter) override;
  HRESULT SetExtentMode(int side, ZORExtent extent) override;
  HRESULT GetExtentMode(int side, ZORExtent& extent) override;
  HRESULT SetSurfaceType(int side, ZORSiMeasureSurfaceType type) override;
  HRESULT GetSurfaceType(int side, ZORSiMeasureSurfaceType& type) override;
  HRESULT SetPlaneEquation(const ZORMathPlane& plane) override;
  HRESULT GetPlaneEquation(ZORMathPlane& plane) override;
  HRESULT SetResultCustomization(const ZORResultCustomization& flags) override;
  HRESULT GetResultCustomization(ZORResultCustomization& flags) override;
  // The catalog has one key, SelectionPoints, for the points of both sides, whereas the selection
  // modes have a key per side.
  HRESULT SetSelectionPoints(int side, const ZORMathPoint& point) override;
  HRESULT GetSelectionPoints(int side, ZORMathPoint& point) override;
  HRESULT SetCustomizationType(int type) override;
  HRESULT GetCustomizationType(int& type) override;
  HRESULT SetMeasureWithGeometryType(int status) override;
  HRESULT GetMeasureWithGeometryType(int& status) override;

  void SendModifyEvent();

  // `value` is in the measure's own units. Fails when no parameter was made.
  static HRESULT CreateResultParameter(ZORISiMeasure* measure, ZORIRhuParmFactory* factory,
                                       ZORIParmPublisher* publisher, std::string_view magnitude,
                                       std::string_view name, double value);
  // Finds the parameter by the last part of its name. Fails when there is none.
  static HRESULT UpdateResultParameter(ZORIParmPublisher* publisher, std::string_view magnitude,
                                       std::string_view name, double value);

 private:
  // The event name comes as a view, which does not own its text; the characters must outlive every
  // use made of the view.
  void Subscribe(ZORBaseUnknown* publisher, std::string_view event);
  // Each tells whether it found something to subscribe to.
  bool SubscribeToSelection(int side);
  // Works per side, as the two selections may lie in different products; the axis system is one
  // for the whole measure.
  bool SubscribeToPartsOfProduct(int side);
  bool SubscribeToAxisSystem();
  void OnLinkedObjectEvent(const ZOREvent& event);

  // Starts at 0 in every new object, whatever the feature has stored.
  unsigned char transientFlag_ = 0;
};
