/*
 * Runs the host's tessellation and passes its points through a store that writes straight into the
 * collector's own vector, so successive calls accumulate.
 */
#include "ZORKelTessPointCollector.h"

#include "ZORError.h"

void ZORKelTessPointCollector::Tessellate(const ZORBody_var& body,
                                          const ZORTessSettings& settings) {
  ZORTessellate tessellation(body, settings);
  if (!Attempt([&] { tessellation.Run(); })) return;
  ZORKelTessPointStore store(points_);
  tessellation.GetFaces(store);
  tessellation.GetEdges(store);
  tessellation.GetVertices(store);
}
