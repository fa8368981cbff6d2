// Registrations and controllers that this host does without: its update, tree, parameters and scene
// find every container of a document by themselves, and it has no assembly-review workbench.
#pragma once

#include <string_view>
#include <vector>

#include "ZORDocumentInterfaces.h"

class ZORDocument;

inline void KEL_UpdateProvider(ZORDocument*, const ZORIContainer_var&) {}
inline void KEL_NavigateProvider(ZORDocument*, const ZORIContainer_var&) {}
inline void KEL_ParmProvider(ZORDocument*, const ZORIContainer_var&) {}
inline void KEL_VisuProvider(ZORDocument*, const ZORIContainer_var&) {}
inline void PerformShowNoShowOnUIActivation(const ZORBaseUnknown_var&) {}

class ZORKelMeasureControllerServices {
 public:
  static void DeclareMeasureToQEPController(const ZORBaseUnknown_var&) {}
  static void RemoveMeasureFromQEPController(const ZORBaseUnknown_var&) {}
};

// No object of this host answers the following interfaces; an application may add them.

class ZORIQEPMoveController : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIQEPMoveController)
  virtual void Declare(const ZORBaseUnknown_var& object) = 0;
};
using ZORIQEPMoveController_var = ZORVar<ZORIQEPMoveController>;

class ZORIStructureAnalyse : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIStructureAnalyse)
  // Appends the objects that use this one and answer the interface.
  virtual void GetRelatedObjects(std::string_view interfaceName,
                                 std::vector<ZORBaseUnknown_var>& objects) = 0;
};
using ZORIStructureAnalyse_var = ZORVar<ZORIStructureAnalyse>;

class ZORIMeasureMechanicalServices : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIMeasureMechanicalServices)
  // Tells the part that a measure which its features use could not be built.
  virtual HRESULT ReportBuildFailure() = 0;
};
using ZORIMeasureMechanicalServices_var = ZORVar<ZORIMeasureMechanicalServices>;
