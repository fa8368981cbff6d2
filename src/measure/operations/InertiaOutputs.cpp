/*
 * Writes inertia results into optional output pointers, either as one set of values or as parallel
 * arrays with an entry for each component. Each output may be null, which means that the caller
 * does not want it. `InertiaArrays::Write` clears the outputs first, then measures, places and
 * fills, so every failure leaves null arrays and a count of 0.
 */
#include "InertiaOutputs.h"

#include <algorithm>
#include <vector>

namespace {

// Positions come in millimetres, whereas the component inertias are placed in metres.
constexpr double kMetresPerMillimetre = 0.001;

template <class Value>
void WriteIfAsked(Value* output, const Value& value) {
  if (output != nullptr) *output = value;
}

// The array comes from `new[]` and passes to the caller. The previous value of `*output` is
// overwritten and not released, so it need not be initialised. No components give a null array,
// and the transform then writes nothing.
template <class Value, class Field>
void FillIfAsked(Value** output, const std::vector<ZORComponentInertia>& components, Field field) {
  if (output == nullptr) return;
  *output = components.empty() ? nullptr : new Value[components.size()];
  std::ranges::transform(components, *output, field);
}

// Entry i of every array describes the same component, as all are filled from one list in one
// order.
void Fill(const InertiaArrays& arrays, const std::vector<ZORComponentInertia>& components) {
  FillIfAsked(arrays.areas, components, [](const auto& entry) { return entry.inertia.area; });
  FillIfAsked(arrays.volumes, components, [](const auto& entry) { return entry.inertia.volume; });
  FillIfAsked(arrays.centres, components, [](const auto& entry) { return entry.inertia.centre; });
  FillIfAsked(arrays.matrices, components, [](const auto& entry) { return entry.inertia.matrix; });
  FillIfAsked(arrays.densities, components, &ZORComponentInertia::density);
  FillIfAsked(arrays.names, components, &ZORComponentInertia::name);
  arrays.count = static_cast<int>(components.size());
}

}  // namespace

HRESULT InertiaOutputs::Write(const std::optional<ZORMeasureInertia>& inertia) const {
  const ZORMeasureInertia values = inertia.value_or(ZORMeasureInertia());
  WriteIfAsked(area, values.area);
  WriteIfAsked(volume, values.volume);
  WriteIfAsked(centre, values.centre);
  WriteIfAsked(matrix, values.matrix);
  return ResultOf(inertia.has_value());
}

void InertiaArrays::Clear() const { Fill(*this, {}); }

HRESULT InertiaArrays::Write(ZORBaseUnknown* subject, ZORSiMeasureItemType type, int granularity,
                             const ZORMathTransformation& position) const {
  Clear();
  auto components =
      subject ? GetExactInertiaByComponent(*subject, type, granularity) : std::nullopt;
  if (!components) return E_FAIL;
  // Only the translation has a unit to convert: 2500 becomes 2.5, and the rotation stays as it is.
  const ZORMathTransformation inMetres(position.GetMatrix(),
                                       position.GetVector() * kMetresPerMillimetre);
  for (ZORComponentInertia& component : *components)
    component.inertia = component.inertia.Placed(inMetres);
  // A subject with an empty list of components still succeeds, with null arrays and a count of 0.
  Fill(*this, *components);
  return S_OK;
}

// Unlike `InertiaArrays::Write`, this applies `position` unscaled, so its translation must already
// be in the unit of the inertia.
std::optional<ZORMeasureInertia> PlacedInertia(ZORBaseUnknown* subject, ZORSiMeasureItemType type,
                                               const ZORMathTransformation& position) {
  const auto inertia = subject ? GetExactInertia(*subject, type) : std::nullopt;
  return inertia ? std::optional(inertia->Placed(position)) : std::nullopt;
}

bool HasHighestDimension(ZORBaseUnknown* subject, int dimension) {
  return subject != nullptr && GetHighDimTopo(*subject) == dimension;
}
