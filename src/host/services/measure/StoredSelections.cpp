/*
 * Turns the paths picked for a measure into links stored in its attributes, and those links back
 * into paths. Both versions of UpdateDataForMeasureFeature pass through Refill, which surrounds
 * their own way of storing selections with the steps common to any edit. A selection is either a
 * pair, one path under each index, or a multiple selection under index 1, and the presence of the
 * multiple attribute decides which one is read. Paths are stored whole or not at all. Features and
 * stamps are derived from the stored links, so the links have to be written first.
 */
#include "StoredSelections.h"

#include <algorithm>
#include <span>

#include "ZORFeature.h"
#include "ZORIProduct.h"
#include "ZORISiMeasure.h"
#include "ZORImportedMeasure.h"
#include "ZORKelMeasFeatServices.h"
#include "ZORPathElement.h"

namespace {

constexpr std::string_view kSelection1 = "Selection1";
constexpr std::string_view kSelection2 = "Selection2";
// The paths of a multiple selection one after the other, and the length of each.
constexpr std::string_view kMultiSelection = "MultiSelection";
constexpr std::string_view kMultiSelectionSizes = "MultiSelectionSizes";
constexpr std::string_view kCentres = "SelectionCOGPoints";

// Cuts the flat list by the stored sizes: five links with sizes {2, 3} give the first two and then
// the other three.
std::vector<StoredPath> ReadMultiSelection(const ZORFeature& measure) {
  const StoredPath all = measure.GetLinks(kMultiSelection);
  std::span<const ZORLink> rest = all;
  std::vector<StoredPath> paths;
  for (const int size : measure.GetIntegers(kMultiSelectionSizes)) {
    // Limits a size to the links that remain, so that sizes {2, 3} over four links give two paths
    // of two instead of reading past the end.
    const auto links = rest.first(std::min(static_cast<std::size_t>(size), rest.size()));
    paths.emplace_back(links.begin(), links.end());
    rest = rest.subspan(links.size());
  }
  return paths;
}

void WriteMultiSelection(ZORFeature& measure, const std::vector<StoredPath>& paths) {
  // Both attributes are unset, not written empty, because ReadSelection takes the mere presence of
  // the links as the sign of a multiple selection.
  if (paths.empty()) {
    measure.Unset(kMultiSelection);
    measure.Unset(kMultiSelectionSizes);
    return;
  }
  StoredPath all;
  std::vector<int> sizes;
  for (const StoredPath& path : paths) {
    all.insert(all.end(), path.begin(), path.end());
    sizes.push_back(static_cast<int>(path.size()));
  }
  measure.SetLinks(kMultiSelection, all);
  measure.SetIntegers(kMultiSelectionSizes, sizes);
}

// From the first product down. Empty when an element cannot be linked.
StoredPath LinksOf(const ZORPathElement* path) {
  if (!path) return {};
  const std::vector<ZORBaseUnknown_var>& elements = path->Elements();
  auto element = std::ranges::find_if(elements, Query<ZORIProduct>);
  // A path without a product is stored from its top.
  if (element == elements.end()) element = elements.begin();
  StoredPath links;
  for (; element != elements.end(); ++element) {
    const ZORILinkableObject_var linkable = *element;
    // One element that cannot be linked drops the whole path, since the links left over would lead
    // to a different element.
    if (!linkable) return {};
    links.push_back(linkable->GetLink());
  }
  return links;
}

void StorePair(ZORISiMeasure& measure, ZORPathElement* path1, ZORPathElement* path2) {
  // Both or neither: when one of the two cannot be stored, both are cleared, so that no half of
  // the new pair is left beside an old selection.
  if (SUCCEEDED(measure.SetSelection(1, path1)) && SUCCEEDED(measure.SetSelection(2, path2)))
    return;
  measure.SetSelection(1, nullptr);
  measure.SetSelection(2, nullptr);
}

void StoreAxisSystem(ZORISiMeasure& measure, ZORPathElement* axisPath, int globalAxisMode) {
  if (axisPath) {
    measure.SetAxisSystem(axisPath->Search<ZORISpecObject>());
    measure.SetAxisSystemPathElem(axisPath);
  } else {
    // The old axis stays, but the results at hand were computed without it.
    ZORPathElement kept;
    // The path is only tested for null, so an empty one will do; the stamps are read from the axis
    // that is stored.
    ZORKelMeasFeatServices::SetUpdateStampAxisSystem(&measure, &kept);
  }
  measure.SetGlobalAxisMode(globalAxisMode);
}

// What both kinds of edition do around the storing of their selections.
template <class StoreSelections>
HRESULT Refill(const ZORISiMeasure_var& measure, const std::string& name1, const std::string& name2,
               ZORPathElement* axisPath, int globalAxisMode, ZORSiCalculationType calculationType,
               StoreSelections storeSelections) {
  ZORFeature* feature = Query<ZORFeature>(measure);
  if (!feature) return E_FAIL;
  // An edited measure no longer counts as imported.
  SetMeasureImported(measure, false);
  // The old links go before the selections change and new ones are created after the axis is
  // stored, so that they are made from the new content.
  measure->RemoveExternalLinks();
  measure->SetProduct(1, name1);
  measure->SetProduct(2, name2);
  measure->SetCalculationType(calculationType);
  storeSelections(*measure);
  // Has to come before the feature is marked up to date below, because recording the stamps of a
  // kept axis can clear that mark.
  StoreAxisSystem(*measure, axisPath, globalAxisMode);
  measure->CreateExternalLinks();
  // The command that edits has just measured, and builds from its result next.
  feature->SetUpToDate(true);
  feature->Redraw();
  return S_OK;
}

bool IsThickness(ZORISiMeasure& measure) {
  // A preset that is not Thickness, so that a query which sets nothing makes the answer false.
  ZORSiMeasureItemType type = ZORSiMeasureItemType::NotAcceptable;
  measure.GetItemType(1, type);
  return type == ZORSiMeasureItemType::Thickness;
}

}  // namespace

std::vector<StoredPath> ReadSelection(const ZORFeature& measure, int index) {
  // Index 2 of a multiple selection falls through to its own attribute, which SetMultiSelection_i
  // unsets.
  if (index == 1 && measure.IsPresent(kMultiSelection)) return ReadMultiSelection(measure);
  StoredPath links = measure.GetLinks(index == 1 ? kSelection1 : kSelection2);
  // No links means no path, not one empty path; StateOfSelections relies on this to find a measure
  // without selections.
  if (links.empty()) return {};
  return {std::move(links)};
}

ZORPathElement_var ResolvePath(const StoredPath& links) {
  ZORPathElement_var path = MakeRef<ZORPathElement>();
  for (const ZORLink& link : links) {
    const ZORILinkableObject_var element = link.Resolve();
    // One lost link voids the path. No links at all give an empty path and not null, which is why
    // GetSelections tests for both.
    if (!element) return nullptr;
    path->AddChildElement(element);
  }
  return path;
}

ZORKelMeasFeatServices::Paths ZORKelMeasFeatServices::GetSelections(Measure measure) {
  Paths paths;
  const ZORFeature* feature = Query<ZORFeature>(measure);
  if (!feature) return paths;
  for (const int index : {1, 2}) {
    if (index == 2 && feature->IsPresent(kMultiSelection)) break;
    for (const StoredPath& links : ReadSelection(*feature, index)) {
      const ZORPathElement_var path = ResolvePath(links);
      // Paths that no longer resolve are left out, so a position in the result is not a selection
      // index: if the first of a pair is lost, the second comes back alone.
      if (path && !path->IsEmpty()) paths.push_back(path);
    }
  }
  return paths;
}

HRESULT ZORKelMeasFeatServices::SetMultiSelection_i(int index, Measure measure,
                                                    const Paths& paths) {
  ZORFeature* feature = Query<ZORFeature>(measure);
  if (!feature || !IsSelectionIndex(index)) return E_FAIL;
  std::vector<StoredPath> stored;
  for (const ZORPathElement_var& path : paths) stored.push_back(LinksOf(path));
  // All or nothing: no paths, or one that cannot be linked, clears the stored selection and
  // returns E_FAIL.
  const bool isWhole = !stored.empty() && std::ranges::none_of(stored, &StoredPath::empty);
  if (!isWhole) stored.clear();
  WriteMultiSelection(*feature, stored);
  // The first path is also kept as the plain first selection; ReadSelection prefers the multiple
  // one while that is present.
  feature->SetLinks(kSelection1, isWhole ? stored.front() : StoredPath());
  feature->Unset(kSelection2);
  for (const int each : {1, 2}) {
    // Only a marker for the two calls below, which read all stored paths themselves and so must
    // follow the writes above. A null here clears the features and stamps of index 2, or of both
    // after a failure.
    const ZORPathElement* path = isWhole && each == 1 ? paths.front().Get() : nullptr;
    SetSpecObjList_i(each, measure, path);
    SetUpdateStampList_i(each, measure, path);
  }
  return ResultOf(isWhole);
}

HRESULT ZORKelMeasFeatServices::AddSelectionInMultiSel_i(int index, Measure measure,
                                                         const ZORPathElement* path) {
  ZORFeature* feature = Query<ZORFeature>(measure);
  if (!feature || !IsSelectionIndex(index)) return E_FAIL;
  std::vector<StoredPath> stored;
  if (path) {
    // Starts from whatever index 1 holds, so a plain first selection becomes the first path of the
    // multiple one. A null path empties the multiple selection instead.
    stored = ReadSelection(*feature, 1);
    // Returns before anything is written, so a path that cannot be linked leaves the stored
    // selection as it was.
    if (stored.emplace_back(LinksOf(path)).empty()) return E_FAIL;
  }
  WriteMultiSelection(*feature, stored);
  return S_OK;
}

HRESULT ZORKelMeasFeatServices::TransformPathIfBRep(ZORPathElement* path) {
  return ResultOf(path != nullptr);
}

HRESULT ZORKelMeasFeatServices::UpdateDataForMeasureFeature(
    Measure measure, ZORPathElement* path1, ZORPathElement* path2, ZORPathElement* path3,
    const std::string& name1, const std::string& name2, ZORPathElement* axisPath,
    int globalAxisMode, ZORSiCalculationType calculationType) {
  const auto storeSelections = [&](ZORISiMeasure& edited) {
    // A thickness measure is stored without selections, whatever paths are passed.
    if (IsThickness(edited)) {
      StorePair(edited, nullptr, nullptr);
    } else if (path3) {
      // A third path turns the pair into a multiple selection; a null among the three makes it
      // fail and clears them all.
      SetMultiSelection_i(1, measure, {path1, path2, path3});
    } else {
      StorePair(edited, path1, path2);
    }
  };
  return Refill(measure, name1, name2, axisPath, globalAxisMode, calculationType, storeSelections);
}

HRESULT ZORKelMeasFeatServices::UpdateDataForMeasureFeature(
    Measure measure, const Paths& elements, const std::string& name1, const std::string& name2,
    ZORPathElement* axisPath, int globalAxisMode, ZORSiCalculationType calculationType,
    const std::vector<ZORMathPoint>& centres) {
  const auto storeSelections = [&](ZORISiMeasure& edited) {
    if (IsThickness(edited) || elements.empty()) {
      StorePair(edited, nullptr, nullptr);
    } else if (elements.size() > 1) {
      SetMultiSelection_i(1, measure, elements);
    } else {
      StorePair(edited, elements.front(), nullptr);
    }
    // Centres are kept for two or more; fewer clear those of an earlier edit.
    SetSelectionCOGPoints(measure, centres.size() > 1 ? centres : std::vector<ZORMathPoint>());
  };
  return Refill(measure, name1, name2, axisPath, globalAxisMode, calculationType, storeSelections);
}

std::vector<ZORMathPoint> ZORKelMeasFeatServices::GetSelectionCOGPoints(Measure measure) {
  const ZORFeature* feature = Query<ZORFeature>(measure);
  if (!feature) return {};
  const std::vector<double> values = feature->GetDoubles(kCentres);
  std::vector<ZORMathPoint> points;
  // Three values to a point; seven values give two points and the last is ignored. Adding to x,
  // rather than subtracting 2 from the size, avoids unsigned wrap-around on a short list.
  for (std::size_t x = 0; x + 2 < values.size(); x += 3) {
    points.push_back({values[x], values[x + 1], values[x + 2]});
  }
  return points;
}

HRESULT ZORKelMeasFeatServices::SetSelectionCOGPoints(Measure measure,
                                                      const std::vector<ZORMathPoint>& points) {
  ZORFeature* feature = Query<ZORFeature>(measure);
  if (!feature) return E_FAIL;
  std::vector<double> values;
  for (const ZORMathPoint& point : points) values.insert(values.end(), {point.x, point.y, point.z});
  feature->SetDoubles(kCentres, values);
  return S_OK;
}
