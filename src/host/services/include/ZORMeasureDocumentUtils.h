// The measures of a document as a whole: where they live, and their update.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ZORDocumentInterfaces.h"

class ZORDocument;
class ZORPathElement;

class ZORMeasureDocumentUtils {
 public:
  // What an update did. A locked measure is never rebuilt, and is in no list; an arc measure that
  // is due fails, since it is never measured again.
  struct UpdateReport {
    std::vector<ZORISpecObject_var> rebuilt;
    std::vector<ZORISpecObject_var> failed;
  };

  // Empty without an editor.
  static ZORBaseUnknown_var GetUIActivatedObject();
  // The path to the part's own axis system; empty unless a part with one is UI-active.
  static ZORVar<ZORPathElement> GetOriginOfUIActivePart();
  static void DeActivateUndoRedo();
  static void ActivateUndoRedo();

  // The MEASURE features of every container, oldest first.
  static std::vector<ZORISpecObject_var> GetMeasures(const ZORDocument* document);
  // Rebuilds the measures that need it, going on after a failure. Open a transaction around it to
  // make it an undo step.
  static UpdateReport UpdateMeasures(const ZORDocument* document);
};

// All of these accept null and then give nothing.

// The document's container of that late type; made when it is missing and `create` is set.
ZORIContainer_var ZORSiMuFindMeasureContainers(ZORDocument* document, std::string_view lateType,
                                               bool create);
// The same, for the document of any of its objects.
HRESULT ZORSiMuFindElseCreateContainer(ZORIContainer_var& container,
                                       const ZORBaseUnknown_var& target, std::string_view lateType,
                                       bool create);
// The container that loads catalogs (ZORICatalogManager).
ZORIContainer_var ZORSiMuFindStartUpCont(ZORDocument* document);
// The root under which measures are put.
ZORISpecObject_var ZORSiMuFindRoot(ZORDocument* document);

// Removes that container of the current editor's document unless a member has one of the late
// types, or an extension of one of the classes, named in `classNames`.
void RemoveContainerIfEmpty(std::string_view lateType, const std::vector<std::string>& classNames);
