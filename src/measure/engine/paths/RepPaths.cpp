// From a selection to the reps that the facetted services measure on.

#include <algorithm>

#include "MeasureTrace.h"
#include "ZOR3DBagRep.h"
#include "ZORDocument.h"
#include "ZORError.h"
#include "ZORFrmLayout.h"
#include "ZORISPPPathAccess.h"
#include "ZORMeasurePathUtils.h"
#include "ZORSiInMeasure.h"
#include "ZORVisManager.h"

namespace {

// A section result with more children than this in one rep is too large to measure as a whole.
constexpr std::size_t kLargeBag = 500;
constexpr const char* kReplacementTrace = "Last rep was a bag. Replacing with entity Rep ";

ZORRep* ExistingRep(ZORBaseUnknown* element) { return GetGeoVisuRep(element, false); }

void AppendReps(const ZORPathElement& path, bool build, ZORRepPath& repPath) {
  for (const ZORBaseUnknown_var& element : path.Elements()) {
    repPath.AddRep(GetGeoVisuRep(element, build));
  }
}

bool EndsAtBag(const ZORRepPath& repPath) { return Query<ZOR3DBagRep>(repPath.GetLeaf()); }

void ReplaceLeaf(ZORRepPath& repPath, const ZORRep_var& replacement) {
  repPath.RemoveRep(repPath.GetLeaf());
  repPath.AddRep(replacement);
}

ZORPathElement_var PathShownByDocument(const ZORPathElement& path) {
  const ZORILinkableObject_var root = path.Root();
  const ZORISPPPathAccess_var access = root ? root->GetDocument() : nullptr;
  return access ? access->GetShownPath(path) : nullptr;
}

// Builds one rep path from one selection. `path_` is the selection as given; `work_` decides which
// reps are generated and which are dropped. `path_` is a reference and `reps_` is not emptied
// between runs, so a builder serves for a single `Build` while the path lives.
class RepPathBuilder {
 public:
  // The context path comes first, then the document's, then a copy. `inContext_` must stay
  // declared before `work_`, which is initialised from it.
  RepPathBuilder(const ZORPathElement& path, bool traced)
      : path_(path), traced_(traced), inContext_(BuildUIActivePath(&path)), work_(inContext_) {
    if (!work_) work_ = PathShownByDocument(path);
    if (!work_) work_ = path.Clone();
  }

  ZORRepPath Build() {
    if (traced_) TracePathElementReps(work_);
    if (IsUnpickedSketchElement()) {
      AppendReps(path_, true, reps_);
    } else if (ZORRep* top = FirstExistingRep()) {
      Generate(*top);
    }
    // Spelling out can change the leaf, so the final bag is looked for only after it.
    SpellOutSingleRep();
    if (filledWithoutWindow_ || IsASectionResult(work_)) ReplaceFinalBag();
    if (inContext_) DropRepsAbovePart();
    return reps_;
  }

 private:
  bool IsUnpickedSketchElement() const {
    return path_.SearchObject("PRTSketch") && !path_.IsAKindOf("ZORGraphicPathElement") &&
           !IsInSketchEdition();
  }

  // Null when no element has a rep yet; `Build` then generates nothing for the path.
  ZORRep* FirstExistingRep() const {
    for (const ZORBaseUnknown_var& element : work_->Elements()) {
      if (ZORRep* rep = ExistingRep(element)) return rep;
    }
    return nullptr;
  }

  void Generate(ZORRep& top) {
    const ZORFrmWindow* window = ZORFrmLayout::GetCurrentLayout()->GetCurrentWindow();
    if (window && window->GetViewer()) {
      ZORVisManager::GetVisManager().GenerateRepPathFromPathElement(*work_, reps_);
    }
    TracePathElements(work_);
    // In a 2DL window an empty result stays empty. Elsewhere, even with no window at all, the reps
    // are filled in here, and the flag set below makes `Build` replace a final bag.
    if (!reps_.IsEmpty() || (window && window->IsAKindOf("ZOR2DLWindow"))) return;

    if (IsASectionResult(&path_)) {
      AppendReps(path_, true, reps_);
    } else {
      reps_.AddRep(&top);
    }
    filledWithoutWindow_ = true;
    Trace("Tracing RepPath from VisManager.........");
  }

  // The top rep alone would stand for the whole model instead of the selected element.
  void SpellOutSingleRep() {
    // When a path of product, part and pad comes back as one rep without sub-elements, the reps
    // which those three elements already have take its place. With a sub-element list the single
    // rep already points at a detail and is kept.
    if (reps_.Size() != 1 || path_.GetSize() <= 1 || !reps_.GetSubElementList().empty()) return;
    reps_.Clear();
    AppendReps(path_, false, reps_);
  }

  void ReplaceFinalBag() {
    if (!EndsAtBag(reps_)) return;
    // A section result seen as a surface changes only when `FixBagRepPath` finds a large bag;
    // otherwise the leaf's own rep replaces the bag whatever its size.
    if (IsASectionResult(work_) &&
        ZORSiInMeasure().DetermineCategory(reps_) == ZORMeasureCategory::Surface) {
      if (FAILED(FixBagRepPath(work_, reps_))) return;
    } else {
      ZORRep* own = ExistingRep(work_->Leaf());
      if (!own) return;
      if (traced_) kMeasureTrace.TraPutLN(kReplacementTrace, own->IsA());
      ReplaceLeaf(reps_, own);
    }
    Trace("Tracing final RepPath.........");
  }

  // A path that starts at its part is measured in the part's coordinates.
  void DropRepsAbovePart() {
    for (const ZORBaseUnknown_var& element : work_->Elements()) {
      // For product, instance, part and pad, the reps of product and instance go.
      // `BuildUIActivePath` accepts only selections rooted at a part, so the walk is sure to meet
      // a stop.
      if (element->IsA() == "MechanicalPart" || element->IsA() == ZOR3DBagRep::ClassName()) return;
      reps_.RemoveRep(ExistingRep(element));
    }
  }

  void Trace(const char* title) const {
    if (!traced_) return;
    kMeasureTrace.TraPutLN(title);
    TraceRepPath(reps_);
  }

  const ZORPathElement& path_;
  bool traced_;
  ZORPathElement_var inContext_;
  ZORPathElement_var work_;  // the path as the scene shows it
  ZORRepPath reps_;
  bool filledWithoutWindow_ = false;
};

}  // namespace

ZORRep* GetGeoVisuRep(const ZORI3DGeoVisu_var& visu, bool build) {
  if (!visu) return nullptr;
  ZORRep* rep = visu->GiveRep();
  // `GetRep` is called only when building is allowed and `GiveRep` has nothing.
  return !rep && build ? visu->GetRep() : rep;
}

ZORRepPath KEL_BuildRepPath(const ZORPathElement* path, RepPathTrace trace) {
  const bool traced = trace == RepPathTrace::On;
  if (traced) kMeasureTrace.TraPutLN("In KEL_BuildRepPath");
  ZORRepPath repPath = path ? RepPathBuilder(*path, traced).Build() : ZORRepPath();
  if (traced) kMeasureTrace.TraPutLN("Out KEL_BuildRepPath");
  return repPath;
}

ZORRepPath GetLeafRepPath(const ZORPathElement* path, RepPathTrace trace, ZORRepPathMode mode) {
  ZORRepPath repPath;
  ZORBaseUnknown* leaf = GetLeafElement(path);
  if (!leaf) return repPath;
  const ZORISiMeasureRepPath_var chooser = leaf;
  // What a failing chooser has put in `repPath` is dropped, since the general build starts from a
  // new path. An empty choice is treated in the same way.
  const bool chosen = chooser && Attempt([&] { chooser->BuildRepPath(path, mode, repPath); });
  return chosen && !repPath.IsEmpty() ? repPath : KEL_BuildRepPath(path, trace);
}

HRESULT FixBagRepPath(const ZORPathElement* path, ZORRepPath& repPath) {
  // A rep with 500 children is not large, one with 501 is. On `E_FAIL` the rep path is unchanged.
  const auto isLarge = [](const ZORRep_var& rep) { return rep->GetChildren().size() > kLargeBag; };
  if (!EndsAtBag(repPath) || !IsASectionResult(path) ||
      std::none_of(repPath.GetReps().begin(), repPath.GetReps().end(), isLarge)) {
    return E_FAIL;
  }
  ZORRep* own = ExistingRep(path->Leaf());
  if (!own) return E_FAIL;
  kMeasureTrace.TraPutLN(kReplacementTrace, own->IsA());
  ReplaceLeaf(repPath, own);
  return S_OK;
}

ZORMathPoint TransformPointAlongRepPath(const ZORPathElement* path, const ZORMathPoint& point,
                                        bool inverse) {
  const ZORMathTransformation matrix = KEL_BuildRepPath(path, RepPathTrace::Off).GetMatrix();
  // The point is narrowed before and after the transformation, so one sent there and back can
  // differ in its last digits.
  const ZORMathPoint narrowed = ZORMathPointf(point);
  return ZORMathPointf((inverse ? matrix.Inverse() : matrix) * narrowed);
}
