#pragma once

// What the measures need of a selection: its leaf element, its position, its reps, its picked point
// and its name. A null path gives the neutral answer everywhere.

#include <optional>
#include <string>

#include "ZORBaseUnknown.h"
#include "ZORI3DGeoVisu.h"
#include "ZORIMeasurableInContext.h"
#include "ZORISiMeasureRepPath.h"
#include "ZORMathPoint.h"
#include "ZORMathTransformation.h"
#include "ZORMathVector.h"
#include "ZORMeasureEnums.h"
#include "ZORPathElement.h"
#include "ZORRepPath.h"

class ZOR3DBagRep;
class ZORRep;

// Whether the ditto positioning matrix enters a path's position.
enum class Ditto { Ignore = 0, Apply = 1 };

enum class RepPathTrace { On = 0, Off = 1 };

// The element that is measured: the last one, or its father when the last is only the support of a
// face or an edge. The path owns it.
ZORBaseUnknown* GetLeafElement(const ZORPathElement* path);

// The leaf's measurable, placed at the path's position; null when the leaf has none.
ZORIMeasurableInContext_var GetLeafMeasurable(const ZORPathElement* path,
                                              Ditto ditto = Ditto::Ignore);

// The reps to measure the leaf on: those that it chooses itself, else `KEL_BuildRepPath`'s.
ZORRepPath GetLeafRepPath(const ZORPathElement* path, RepPathTrace trace = RepPathTrace::On,
                          ZORRepPathMode mode = ZORRepPathMode::Element);

// The reps that show the path, in the coordinates of its root. Needs no window.
ZORRepPath KEL_BuildRepPath(const ZORPathElement* path, RepPathTrace trace = RepPathTrace::On);

// In a very large section result, puts the leaf element's own rep in place of a last rep that is a
// bag. E_FAIL when nothing was replaced.
HRESULT FixBagRepPath(const ZORPathElement* path, ZORRepPath& repPath);

// From the leaf's coordinates to the root's.
ZORMathTransformation GetPathPosition(const ZORPathElement* path, Ditto ditto = Ditto::Ignore);

// Moves the point, in single precision, by the matrices of the path's reps or by their inverse.
ZORMathPoint TransformPointAlongRepPath(const ZORPathElement* path, const ZORMathPoint& point,
                                        bool inverse);

// `moved` is set when the UI-active element is placed, and left alone otherwise.
ZORMathPoint GetPointInUIActiveCoordinates(const ZORMathPoint& point, bool* moved = nullptr);

// For a path that starts at the part being edited or updated: the UI-active path without its root,
// followed by that path. Null otherwise.
ZORPathElement_var BuildUIActivePath(const ZORPathElement* path);

bool IsInSketchEdition();

// The point of the current viewer's pick; a given path must come from a pick. Asking for the normal
// picks again under the mouse.
HRESULT GetPickedPoint(const ZORPathElement* path, ZORMathPoint& point,
                       ZORMathVector* normal = nullptr);

// Where the pick that made the path hit it.
std::optional<ZORMathPoint> PointFromPathElement(const ZORPathElement* path);

// Such as "Block...Bracket.1": the leaf feature, then the product, part or body that holds it.
std::string GetElementDisplayName(const ZORPathElement* path);

// "Qy" in the drawing workbench, "QyQwQk" anywhere else.
std::string GetWorkbenchContextCode();

// The element's rep; with `build`, made if it has none yet.
ZORRep* GetGeoVisuRep(const ZORI3DGeoVisu_var& visu, bool build);

// 2 when the paths agree element by element until one of them ends, else 0.
int ComparePathElements(const ZORPathElement* first, const ZORPathElement* second);

// Whether an element of the path is a section result.
bool IsASectionResult(const ZORPathElement* path);

// The intersection of both elements, taken as infinite, that is nearest to where `second` was
// picked. Without one: E_FAIL, the origin and "approximate".
HRESULT GetIntersectionPointNearPick(ZORPathElement* first, ZORPathElement* second,
                                     ZORMathPoint& point, ZORSiCalculationType& calculationType);

// These write to the trace "KELNTrace", when it is on.
void TracePathElements(const ZORPathElement* path);
void TracePathElementReps(const ZORPathElement* path);
void TraceRepPath(const ZORRepPath& repPath);
void TraceBagRep(const ZOR3DBagRep& bag, int depth = 0);
