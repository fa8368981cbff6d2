#pragma once

#include "ZORBaseUnknown.h"
#include "ZORISiDimension.h"
#include "ZORKelMeasureResultTable.h"
#include "ZORMathPlane.h"
#include "ZORMathPoint.h"
#include "ZORMeasureEnums.h"
#include "ZORNotify.h"
#include "ZORResultFlags.h"
#include "ZORUnicodeString.h"

class ZORILinkableObject;
class ZORISpecObject;
class ZORPathElement;

// A stored measure: the MEASURE feature. Everything but the transient flag and the subscriptions is
// saved with the document and restored by undo.
//
// `side` is the number of a selection, 1 or 2; any other value fails. An operation that fails
// changes nothing and leaves its outputs alone, except where a default is named.
class ZORISiMeasure : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORISiMeasure)

  // Dimensions, counted from 0.
  virtual int GetNbDimensions() = 0;
  // Empty for an index outside the list.
  virtual ZORISiDimension_var GetDimension(int index) = 0;
  // Appends the dimension; an empty handle is ignored.
  virtual HRESULT AddDimension(const ZORISiDimension_var& dimension, bool show,
                               ZORNotify notify) = 0;
  virtual bool GetShowDim(int index) = 0;
  // Notifies only when the flag changes.
  virtual HRESULT SetShowDim(int index, bool show, ZORNotify notify) = 0;

  // The section, distance or clash result that the measure belongs to; usually empty.
  virtual ZORVar<ZORISpecObject> GetFather() = 0;
  virtual HRESULT SetFather(const ZORVar<ZORISpecObject>& father) = 0;

  // Names and types of what was measured.
  virtual HRESULT SetProduct(int side, const ZORUnicodeString& name) = 0;
  virtual HRESULT GetProduct(int side, ZORUnicodeString& name) = 0;
  virtual HRESULT SetLeafName(const ZORUnicodeString& name) = 0;
  virtual ZORUnicodeString GetLeafName() = 0;
  virtual HRESULT SetItemType(int side, ZORSiMeasureItemType type) = 0;
  virtual HRESULT GetItemType(int side, ZORSiMeasureItemType& type) = 0;
  virtual HRESULT SetEdgeType(int side, ZORSiMeasureEdgeType type) = 0;
  virtual HRESULT GetEdgeType(int side, ZORSiMeasureEdgeType& type) = 0;

  // Stores the path as links, from its first product down; a null path empties the selection.
  // Picked cells in the caller's own path are replaced by lasting references.
  virtual HRESULT SetSelection(int side, ZORPathElement* path) = 0;
  // Appends the stored elements to `path`. Fails for an empty selection, and at the first link that
  // no longer resolves (what was appended before it stays).
  virtual HRESULT GetSelection(int side, ZORPathElement* path) = 0;
  // A null path fails and keeps the stored one.
  virtual HRESULT SetAxisSystemPathElem(ZORPathElement* path) = 0;
  // Appends the elements that resolve; the status is that of the last, the axis system itself.
  virtual HRESULT GetAxisSystemPathElem(ZORPathElement* path) = 0;
  // Makes no link and always fails.
  virtual HRESULT CreateExternalLink(int side) = 0;

  // The object must be an axis system; anything else, or nothing, fails and keeps the stored one.
  virtual HRESULT SetAxisSystem(const ZORVar<ZORILinkableObject>& axisSystem) = 0;
  virtual HRESULT SetAxisSystem(const ZORVar<ZORISpecObject>& axisSystem) = 0;
  virtual HRESULT GetAxisSystem(ZORVar<ZORILinkableObject>& axisSystem) = 0;
  virtual HRESULT GetAxisSystem(ZORVar<ZORISpecObject>& axisSystem) = 0;
  // `kAbsoluteAxisMode` or `kOwnAxisMode`; any other value fails.
  virtual HRESULT SetGlobalAxisMode(int mode) = 0;
  virtual HRESULT GetGlobalAxisMode(int& mode) = 0;

  // Makes a parameter for each valid result.
  virtual HRESULT PublishResultParameters(const ZORKelMeasureResultTable& table) = 0;
  // Gives the existing parameters the valid results; it never makes one.
  virtual HRESULT UpdateResultParameters(const ZORKelMeasureResultTable& table) = 0;
  // Takes away the published results that the measure's kind of result does not have, such as the
  // zeros that earlier versions published for the distance that a between measure did not
  // compute. It computes nothing and makes no parameter; a measure that does not publish the
  // distance of its own kind keeps what it has.
  virtual HRESULT RemoveUnmeasuredResultParameters() = 0;
  // For a measure read from a file, whose stored data no rebuild made: whether they fit together,
  // each dimension its own and listed once, none missing, and every result finite. One that does
  // not is marked failed and answers S_FALSE, so that nothing damaged shows as up to date; it
  // lets go of the dimensions that are not its own, which no rebuild or removal of it may touch.
  virtual HRESULT FailIfDamaged() = 0;

  // Subscribes the measure to the changes and the deletion of one object.
  virtual HRESULT CreateExternalLink(const ZORBaseUnknown_var& object) = 0;
  // The same for all that the measure depends on; fails when there is nothing.
  virtual HRESULT CreateExternalLinks() = 0;
  // Answers E_FAIL also after doing its work.
  virtual HRESULT RemoveExternalLinks() = 0;

  virtual HRESULT SetTransientFlag(unsigned char flag) = 0;
  virtual HRESULT GetTransientFlag(unsigned char& flag) = 0;

  // Side 1 of an item measure holds the number of its item mode.
  virtual HRESULT SetSelectionMode(int side, ZORMeasSelectionMode mode) = 0;
  virtual HRESULT GetSelectionMode(int side, ZORMeasSelectionMode& mode) = 0;
  virtual HRESULT SetMeasureType(ZORKelMeasureType type) = 0;
  // A measure that was given no type takes it from its first dimension, and fails without one.
  virtual HRESULT GetMeasureType(ZORKelMeasureType& type) = 0;
  // Refuses "not computed". Every dimension gets the type too, and notifies.
  virtual HRESULT SetCalculationType(ZORSiCalculationType type) = 0;
  virtual HRESULT GetCalculationType(ZORSiCalculationType& type) = 0;
  virtual HRESULT SetCalculationMode(ZORMeasModeOfCalc mode) = 0;
  virtual HRESULT GetCalculationMode(ZORMeasModeOfCalc& mode) = 0;
  // In millimetres; the reader's default is 0.
  virtual HRESULT SetPerimeter(double perimeter) = 0;
  virtual HRESULT GetPerimeter(double& perimeter) = 0;
  // The reader's default is "finite".
  virtual HRESULT SetExtentMode(int side, ZORExtent extent) = 0;
  virtual HRESULT GetExtentMode(int side, ZORExtent& extent) = 0;
  // The reader's default is "other surface".
  virtual HRESULT SetSurfaceType(int side, ZORSiMeasureSurfaceType type) = 0;
  virtual HRESULT GetSurfaceType(int side, ZORSiMeasureSurfaceType& type) = 0;
  // Only the equation is stored: the plane read back has another origin and other directions. It is
  // in the measure's axis system when that is in use. The reader's default is the XY plane.
  virtual HRESULT SetPlaneEquation(const ZORMathPlane& plane) = 0;
  virtual HRESULT GetPlaneEquation(ZORMathPlane& plane) = 0;
  virtual HRESULT SetResultCustomization(const ZORResultCustomization& flags) = 0;
  virtual HRESULT GetResultCustomization(ZORResultCustomization& flags) = 0;
  // The picked point of a side, absolute.
  virtual HRESULT SetSelectionPoints(int side, const ZORMathPoint& point) = 0;
  virtual HRESULT GetSelectionPoints(int side, ZORMathPoint& point) = 0;
  // 1 when the between flags follow the scheme with separate entries for panel and annotation.
  virtual HRESULT SetCustomizationType(int type) = 0;
  virtual HRESULT GetCustomizationType(int& type) = 0;
  // Where the host lacks the option, the writer fails and the reader gives 0.
  virtual HRESULT SetMeasureWithGeometryType(int status) = 0;
  virtual HRESULT GetMeasureWithGeometryType(int& status) = 0;
};

using ZORISiMeasure_var = ZORVar<ZORISiMeasure>;

// The global axis mode: the frame in which a measure publishes its points and components.
inline constexpr int kOwnAxisMode = 0;
inline constexpr int kAbsoluteAxisMode = 1;
