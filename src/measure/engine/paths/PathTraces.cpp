/*
 * Writes selections and their reps to the measure trace, to show how a path was turned into a rep
 * path. The public functions write nothing while the trace is off, and they ask for the reps that
 * exist already instead of having them built. `TraceRepPath` hands a final bag to `TraceBagRep`,
 * which goes down through the children recursively.
 */
#include "MeasureTrace.h"
#include "ZOR3DBagRep.h"
#include "ZORCustomRep.h"
#include "ZORDocumentInterfaces.h"
#include "ZORMeasurePathUtils.h"

namespace {

// Primitives are listed for custom reps alone; for another rep nothing is written, not even the
// label.
void TracePrimitives(ZORRep& rep, const char* countLabel, const char* primitiveLabel) {
  const auto* custom = rep.As<ZOR3DCustomRep>();
  if (!custom) return;
  kMeasureTrace.TraPutLN(countLabel, custom->GetGPSize());
  for (int i = 0; i < custom->GetGPSize(); ++i) {
    kMeasureTrace.TraPutLN(primitiveLabel, custom->GetGP(i)->IsA());
  }
}

}  // namespace

void TracePathElements(const ZORPathElement* path) {
  if (!kMeasureTrace.IsActive()) return;
  kMeasureTrace.TraPutLN("GetLeafElement::");
  // A null path still leaves the heading in the trace.
  if (!path) return;
  for (const ZORBaseUnknown_var& element : path->Elements()) {
    const ZORIAlias_var alias = element;
    kMeasureTrace.TraPutLN("  Element is a ", element->IsA(), alias ? " " + alias->GetAlias() : "");
  }
}

void TracePathElementReps(const ZORPathElement* path) {
  if (!path || !kMeasureTrace.IsActive()) return;
  kMeasureTrace.TraPutLN("Tracing full PathElement and associated Reps...");
  for (const ZORBaseUnknown_var& element : path->Elements()) {
    kMeasureTrace.TraPut("Element ", element.Get(), " is a ", element->IsA());
    if (ZORRep* rep = GetGeoVisuRep(element, false)) {
      kMeasureTrace.TraPut(" - Rep is a ", rep->IsA(), " - Ptr = ", rep);
      if (rep->IsBag()) kMeasureTrace.TraPut(" - Num children = ", rep->GetChildren().size());
      TracePrimitives(*rep, " - Num Gps = ", "    GP is a ");
    }
    // Ends the line that the `TraPut` calls above left open.
    kMeasureTrace.TraPutLN();
  }
  kMeasureTrace.TraPutLN("...PathElement and associated Rep tracing end...\n");
}

void TraceRepPath(const ZORRepPath& repPath) {
  if (!kMeasureTrace.IsActive()) return;
  const std::vector<int>& subElements = repPath.GetSubElementList();
  kMeasureTrace.TraPutLN("  RepPath size = ", repPath.Size());
  kMeasureTrace.TraPutLN("  SubElementLength = ", subElements.size());
  if (!subElements.empty()) kMeasureTrace.TraPutLN("  SubElementList[0] = ", subElements.front());
  for (const ZORRep_var& rep : repPath.GetReps()) {
    kMeasureTrace.TraPutLN("  Rep ", rep.Get(), " is a ", rep->IsA());
  }
  if (const auto* bag = Query<ZOR3DBagRep>(repPath.GetLeaf())) TraceBagRep(*bag);
}

void TraceBagRep(const ZOR3DBagRep& bag, int depth) {
  if (!kMeasureTrace.IsActive()) return;
  kMeasureTrace.TraPutLN("    Tracing 3DBagRep at level ", depth,
                         " - number of children = ", bag.GetChildren().size());
  for (const ZORRep_var& child : bag.GetChildren()) {
    kMeasureTrace.TraPut("    Child: ", child->IsA());
    if (const auto* inner = child->As<ZOR3DBagRep>()) {
      kMeasureTrace.TraPutLN();
      // An inner bag writes its own block, one level deeper, before the loop goes on to the next
      // child.
      TraceBagRep(*inner, depth + 1);
    }
    TracePrimitives(*child, "     - Num Gps = ", "        GP is a ");
  }
  kMeasureTrace.TraPutLN();
}
