#pragma once

#include <optional>
#include <vector>

#include "ZORMathTransformation.h"
#include "ZORMeasureEnums.h"
#include "ZORPathElement.h"

// Questions about selection paths. None moves a path's cursor, and all accept null.
class ZORKelPathUtilsIn {
 public:
  using Path = ZORVar<ZORPathElement>;

  // Products and parts.

  static bool IsProductInPathElement(const ZORPathElement* path);
  static bool IsProductInLeafPathElement(const ZORPathElement* path);
  // The part on the path; empty when there is none.
  static ZORBaseUnknown_var IsPartInPathElement(const ZORPathElement* path);
  // Cut the path after its last product, or after its part. They fail, and leave it, without one.
  static HRESULT CheckProductPathElement(ZORPathElement* path);
  static HRESULT CheckPartPathElement(ZORPathElement* path);
  // Whether a part is UI-active and holds every path that is given (at least one).
  static bool CheckPathElementInPart(const ZORPathElement* path1,
                                     const ZORPathElement* axisPath = nullptr,
                                     const ZORPathElement* path2 = nullptr,
                                     const ZORPathElement* path3 = nullptr);
  // Whether both paths lie in `part`.
  static bool ChkForSelectedElemetsOfActivePart(const ZORPathElement* path1,
                                                const ZORPathElement* path2,
                                                const ZORBaseUnknown_var& part);
  // A new path to the current editor's UI-active object; it has no element without an editor.
  static Path GetUIActivePathElement();
  // The path to `product` from just below `top`, or from the root when `top` is empty. Null when
  // the product does not lie there.
  static Path GeneratePathElemFromProduct(const ZORBaseUnknown_var& product,
                                          const ZORBaseUnknown_var& top = {});

  // Positions.

  // From the leaf's coordinates to those in which the path's top stands.
  static ZORMathTransformation GetTransformationToLeaf(const ZORPathElement* path);
  // The host has no dittos: the identity.
  static ZORMathTransformation GetDittoPositioningMatrix(const ZORPathElement* path);

  // What a path holds.

  // Whether it leads to a measure or another annotation rather than to the model.
  static bool IsApplicativeDataInPathElement(const ZORPathElement* path);
  // Whether it holds an element that is only a picture of geometry ("ZORModelForRep3D").
  static bool CheckForXTVInPathElement(const ZORPathElement* path);
  // The position (from 0) of the listed path that leads to the same object in the same instance.
  static std::optional<std::size_t> ObjLeafIsMemberOfTabPathElem(const ZORPathElement* path,
                                                                 const std::vector<Path>& list);
  // The same for paths that end in a representation, which are compared by it alone.
  static std::optional<std::size_t> ObjVisuLeafIsMemberOfTabPathElem(const ZORPathElement* path,
                                                                     const std::vector<Path>& list);

  // Shown elements.

  // Whether the object is hidden, itself or by a father. With `byChildren` also when it has
  // children to show and every one is hidden.
  static bool IsItANoShowEntity(const ZORBaseUnknown_var& object, bool byChildren);
  // The paths to the shown solids, surfaces, curves and points below the leaf. None when nothing
  // below it is hidden, so that it is measured as a whole.
  static std::vector<Path> GetListofShownChildren(const ZORPathElement* path);
  // Those of `children` whose leaf is of that item type. When there is none, the type becomes
  // the highest one that is shown.
  static std::vector<Path> GetTheElementsOfSameType(const std::vector<Path>& children,
                                                    ZORSiMeasureItemType& itemType);
  // Copies that the caller may change.
  static std::vector<Path> GetShownPathElementsList(const std::vector<Path>& children);

  // Options.

  // The user's lasting choice: "MeasureOnlyShownElements" of "MeasureSettings".
  static bool IsMeasureOnlyShownElementsChecked();
  // The choice in force: the last one set, else the user's lasting one.
  static bool MeasureWithOnlyShownElement();
  static void SetOnlyShownStatus(bool onlyShown);
  // Ends what SetOnlyShownStatus began: the user's lasting choice is in force again.
  static void ResetOnlyShownStatus();

  static bool MeasureWithGeomtryTypeOptionAvailable();
  static void SetGeomtryTypeOptionAvailable(bool available);
};

// The part that is UI-active in the current editor; empty when there is none.
ZORBaseUnknown_var IsPartUIActivated();

// Whether the path is to be refused: it leads to an annotation or to something that is gone. The
// rule is the same for every type of measure.
bool FilterNonMeasurableEntities(const ZORPathElement* path, ZORKelMeasureType measureType);
