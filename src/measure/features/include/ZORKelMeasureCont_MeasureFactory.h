/*
 * Makes measures for the object that it extends, from a keyword alone, from selected paths, or
 * from a name with item and edge types, and refills an existing measure through ReinitMeasure. Its
 * event subscriptions are made in OnAttached, and two private handlers react to a change of the
 * UI-active object and to a request for redrawing.
 */
#pragma once

#include "ZORISiMeasureFactory.h"

// Makes the measures of a container or of an analysis result, and has that object redrawn when
// what they show may have changed.
class ZORKelMeasureCont_MeasureFactory : public ZORISiMeasureFactory {
  ZOR_CLASS(ZORKelMeasureCont_MeasureFactory, ZORBaseUnknown)

  ZORVar<ZORISpecObject> CreateMeasure(const ZORUnicodeString& keyword, bool noRoot) override;
  // The answer is E_FAIL also after the work is done, so the status does not tell whether the
  // measure was refilled. The axis path comes after path3 here but directly after path1 in
  // CreateMeasureFeature; as these share one type, a mix-up still compiles.
  HRESULT ReinitMeasure(const ZORISiMeasure_var& measure, const ZORUnicodeString& keyword,
                        const ZORUnicodeString& productName1, ZORPathElement* path1,
                        const ZORUnicodeString& productName2, ZORPathElement* path2,
                        ZORPathElement* path3, ZORPathElement* axisPath, int globalAxisMode,
                        ZORSiCalculationType calculationType,
                        ZORSoftwareConfiguration* configuration, int reserved) override;
  ZORVar<ZORISpecObject> CreateMeasure(const ZORUnicodeString& keyword,
                                       const ZORUnicodeString& productName1, ZORPathElement* path1,
                                       const ZORUnicodeString& productName2, ZORPathElement* path2,
                                       ZORPathElement* path3, ZORPathElement* axisPath,
                                       int globalAxisMode, ZORSiCalculationType calculationType,
                                       bool noRoot) override;
  // Takes no axis system and no global axis mode; the next overload has both.
  ZORVar<ZORISpecObject> CreateMeasure(const ZORUnicodeString& name,
                                       const ZORUnicodeString& productName1,
                                       const ZORUnicodeString& leafName,
                                       ZORSiMeasureItemType itemType, ZORSiMeasureEdgeType edgeType,
                                       ZORPathElement* path1, ZORPathElement* path2) override;
  // The axis system is given as an object here, where the keyword forms take a path to it.
  ZORVar<ZORISpecObject> CreateMeasure(const ZORUnicodeString& name,
                                       const ZORUnicodeString& productName1,
                                       const ZORUnicodeString& leafName,
                                       const ZORBaseUnknown_var& axisSystem, int globalAxisMode,
                                       ZORSiMeasureItemType itemType, ZORSiMeasureEdgeType edgeType,
                                       ZORPathElement* path1, ZORPathElement* path2,
                                       ZORMeasSelectionMode selectionMode1,
                                       ZORMeasSelectionMode selectionMode2) override;

  void SendCreateEvents(const ZORBaseUnknown_var& measure);

 protected:
  // The subscriptions made here end with the factory, whichever editor is current then.
  void OnAttached() override;

 private:
  // Gets no argument, so whatever it needs to know about the newly active object must be looked up
  // at that moment.
  void OnUIActiveObjectChanged();
  void OnRedrawRequest();
};
