/*
 * Measures selections one after the other and adds their lengths, areas, volumes and perimeters up
 * in the shared results. The type found for a selection is kept in the results and decides how it,
 * or each of its shown children, is measured. Each measurement yields an item; children are summed
 * to one item per selection, and those items are summed again before they are published. Details
 * such as end points, radius and plane go straight into the results, where the last measurement
 * wins.
 */
#include "ItemSurvey.h"

#include <algorithm>

#include "ZORKelPathUtilsIn.h"
#include "calculations/MeasuredEdge.h"

namespace {

using ItemType = ZORSiMeasureItemType;

// A perimeter of exactly this value is left out of the sums; added in, it would take 1 off the
// total.
constexpr double kNoPerimeter = -1;

// The weighted mean of points; their plain mean while the weights add up to nothing.
class Mean {
 public:
  void Add(const ZORMathPoint& point, double weight = 0) {
    weightedSum_ += point.AsVector() * weight;
    weight_ += weight;
    plainSum_ += point.AsVector();
    ++count_;
  }

  bool IsEmpty() const { return count_ == 0; }
  ZORMathPoint Value() const {
    // Weights of 1 and 3 at x = 0 and x = 4 give 3, where the plain mean is 2.
    if (weight_ != 0) return ZORMathPoint(weightedSum_ / weight_);
    // Without any points the divisor is 1, which gives the origin instead of a division by zero.
    return ZORMathPoint(plainSum_ / std::max(count_, 1));
  }

 private:
  ZORMathVector weightedSum_;
  double weight_ = 0;
  ZORMathVector plainSum_;
  int count_ = 0;
};

}  // namespace

// One measured element, or the sum of several.
struct ItemSurvey::Item {
  ItemType measuredAs = ItemType::Point;  // a point, an edge, a surface or a volume
  double length = 0;
  double area = 0;
  double volume = 0;
  double perimeter = 0;
  ZORMathPoint centreOfGravity;
  ZORMathPoint middle;
  ZORMathPoint arcCentre;
};

class ItemSurvey::Totals {
 public:
  void Add(const Item& item) {
    // Points have nothing to add, but they still count as measured, which keeps a survey of points
    // alone from failing.
    isEmpty_ = false;
    sum_.length += item.length;
    sum_.area += item.area;
    sum_.volume += item.volume;
    if (item.perimeter != kNoPerimeter) sum_.perimeter += item.perimeter;
    if (item.measuredAs == ItemType::Volume) {
      // The volume is the weight, so the sum of a selection's children can be added again and
      // still gives the right common centre.
      volumes_.Add(item.centreOfGravity, item.volume);
    } else if (item.measuredAs == ItemType::Surface) {
      surfaces_.Add(item.centreOfGravity, std::max(item.area, 0.0));
    } else if (item.measuredAs == ItemType::Edge) {
      // Edges carry no weight: a selection whose children have their middles at 0 and 2 counts
      // once, at 1, and with another at 5 the mean is 3.
      middles_.Add(item.middle);
      arcCentres_.Add(item.arcCentre);
    }
  }

  bool IsEmpty() const { return isEmpty_; }
  bool HasEdges() const { return !middles_.IsEmpty(); }
  bool HasMass() const { return !volumes_.IsEmpty() || !surfaces_.IsEmpty(); }

  // Areas and volumes cannot be weighed against each other, so volumes alone give the centre.
  Item Sum() const {
    Item sum = sum_;
    if (HasEdges()) sum.measuredAs = ItemType::Edge;
    // Comes after the test for edges, so that a volume or surface takes precedence over them.
    if (HasMass()) sum.measuredAs = volumes_.IsEmpty() ? ItemType::Surface : ItemType::Volume;
    sum.centreOfGravity = volumes_.IsEmpty() ? surfaces_.Value() : volumes_.Value();
    sum.middle = middles_.Value();
    sum.arcCentre = arcCentres_.Value();
    return sum;
  }

 private:
  bool isEmpty_ = true;
  Item sum_;
  Mean volumes_;
  Mean surfaces_;
  Mean middles_;
  Mean arcCentres_;
};

HRESULT ItemSurvey::Run(const std::vector<ZORPathElement*>& selections) {
  Totals totals;
  HRESULT result = S_OK;
  for (ZORPathElement* selection : selections) {
    // Has to be set before the selection is measured, as the type picks both the children and the
    // way of measuring.
    results_.itemType = engine_.IsAnAcceptableType(selection, nullptr, nullptr,
                                                   ZORMeasModeOfCalc::ExactElseApproximate);
    if (const auto item = MeasureSelection(selection)) {
      totals.Add(*item);
      ListPointOf(*item);
    } else if (results_.itemType == ItemType::NotAcceptable) {
      // Leaves the loop but not the method, so what was measured before is still published.
      result = E_FAIL;
      break;
    }
  }
  Publish(totals);
  // Selections of which none could be measured have no value, not one of 0.
  if (totals.IsEmpty() && !selections.empty()) return E_FAIL;
  return result;
}

std::optional<ItemSurvey::Item> ItemSurvey::MeasureSelection(ZORPathElement* selection) {
  if (!onlyShown_) return Measure(selection);
  using Paths = ZORKelPathUtilsIn;
  const auto children = Paths::GetShownPathElementsList(
      Paths::GetTheElementsOfSameType(Paths::GetListofShownChildren(selection), results_.itemType));
  // A selection without shown children of its own type is measured as a whole.
  return children.empty() ? Measure(selection) : MeasureChildren(children);
}

std::optional<ItemSurvey::Item> ItemSurvey::MeasureChildren(
    const std::vector<ZORPathElement_var>& children) {
  Totals totals;
  for (const ZORPathElement_var& child : children) {
    if (const auto item = Measure(child)) totals.Add(*item);
    // Several edges are no arc, even when the last one is.
    if (results_.itemType == ItemType::Edge && children.size() > 1 && results_.radius > 0) {
      results_.edgeType = ZORSiMeasureEdgeType::Curve;
    }
  }
  // Children that cannot be measured are skipped; the selection fails only when none is left.
  if (totals.IsEmpty()) return std::nullopt;
  return totals.Sum();
}

std::optional<ItemSurvey::Item> ItemSurvey::Measure(ZORPathElement* element) {
  Item item;
  bool measured = false;
  if (results_.itemType == ItemType::Point) {
    // A point goes straight into the results, and its item keeps the defaults.
    measured = SUCCEEDED(engine_.MeasurePoint(element, calculationMode_, results_.centreOfGravity,
                                              results_.calculationType));
  } else if (results_.itemType == ItemType::Edge) {
    measured = MeasureEdge(element, item);
  } else if (results_.itemType == ItemType::Surface) {
    measured = MeasureSurface(element, item);
  } else if (results_.itemType == ItemType::Volume || results_.itemType == ItemType::Complex) {
    // What cannot be measured as a volume is tried as a surface. That also changes the type in the
    // results, so the children that follow in the same selection are measured as surfaces at once.
    measured = MeasureVolume(element, item) || MeasureSurface(element, item);
  }
  if (!measured) return std::nullopt;
  // Remembered here because the next measurement overwrites the calculation type.
  countedApproximate_ |= results_.calculationType == ZORSiCalculationType::Approximate;
  return item;
}

bool ItemSurvey::MeasureEdge(ZORPathElement* element, Item& item) {
  MeasuredEdge edge;
  const HRESULT result = edge.Measure(engine_, element, calculationMode_);
  results_.point1 = edge.start;
  results_.point2 = edge.end;
  results_.edgeType = edge.type;
  results_.angle = edge.angle;
  results_.radius = edge.radius;
  results_.axis = edge.axis;
  results_.calculationType = edge.calculationType;
  item.measuredAs = ItemType::Edge;
  item.length = edge.length;
  item.middle = edge.middle;
  item.arcCentre = edge.centre;
  return SUCCEEDED(result);
}

// From here on the selection is a surface, also one that came as a volume.
bool ItemSurvey::MeasureSurface(ZORPathElement* element, Item& item) {
  const HRESULT result = engine_.MeasureSurface(
      element, calculationMode_, item.area, &item.centreOfGravity, results_.calculationType,
      &results_.plane, results_.surfaceType, results_.radius, &item.perimeter);
  // Reads the type before the next line overwrites it; the other way round, the area of a former
  // volume would be raised to 0 as well.
  if (results_.itemType != ItemType::Volume) item.area = std::max(item.area, 0.0);
  item.measuredAs = results_.itemType = ItemType::Surface;
  return SUCCEEDED(result);
}

bool ItemSurvey::MeasureVolume(ZORPathElement* element, Item& item) {
  item.measuredAs = ItemType::Volume;
  return SUCCEEDED(engine_.MeasureVolume(element, calculationMode_, item.volume, &item.area,
                                         &item.centreOfGravity, nullptr, results_.calculationType));
}

// Adds at most one point for a selection, however many children it was summed from.
void ItemSurvey::ListPointOf(const Item& item) {
  if (results_.itemType == ItemType::Volume || results_.itemType == ItemType::Surface) {
    results_.points.push_back(item.centreOfGravity);
  } else if (results_.itemType == ItemType::Edge) {
    results_.points.push_back(item.middle);
  }
}

void ItemSurvey::Publish(const Totals& totals) {
  const Item sum = totals.Sum();
  // Adds to what the results already hold, so the totals are those of this survey only if the
  // results started at zero.
  results_.value += sum.length;
  results_.area += sum.area;
  results_.volume += sum.volume;
  results_.perimeter += sum.perimeter;
  // Without a volume or surface the summed centre is merely the origin, and it would wipe out the
  // position of a measured point.
  if (totals.HasMass()) results_.centreOfGravity = sum.centreOfGravity;
  if (totals.HasEdges()) {
    results_.meanMiddle = sum.middle;
    results_.meanCentre = sum.arcCentre;
  }
  // One approximate part makes the whole approximate, even when the last measurement was exact.
  if (countedApproximate_ && results_.calculationType == ZORSiCalculationType::Exact) {
    results_.calculationType = ZORSiCalculationType::Approximate;
  }
}
