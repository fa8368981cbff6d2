// How another program calls the measuring engine: it links libtorrimex_measure.so, makes selections
// with the host, and hands them to a `ZORMeasureCalculations`.
//
//   call_engine examples/assembly.step

#include <cstdlib>
#include <iostream>

#include "ZORError.h"
#include "ZORMeasureCalculations.h"
#include "ZORModelSelection.h"
#include "ZORStepImport.h"

namespace {

// From the top of the base plate up to the shaft.
bool PrintClearance(ZORDocument& document) {
  const auto plate = SelectNearest(document, ZORSelectionKind::Face, {0, -40, 12});
  const auto shaft = SelectNearest(document, ZORSelectionKind::Face, {0, 0, 71});

  // Without these modes the shaft would count as its axis.
  auto plateMode = ZORMeasSelectionMode::SurfaceOnly;
  auto shaftMode = ZORMeasSelectionMode::SurfaceOnly;
  double distance = 0;
  ZORMathVector components;
  ZORMathPoint onPlate;
  ZORMathPoint onShaft;
  auto calculation = ZORSiCalculationType::NotComputed;
  ZORMeasureCalculations engine;
  engine.DistanceBetween(plate, plateMode, ZORExtent::Finite, shaft, shaftMode, ZORExtent::Finite,
                         distance, components.x, components.y, components.z, onPlate, onShaft,
                         calculation);

  // The value means nothing without its calculation type.
  if (calculation == ZORSiCalculationType::NotComputed) return false;
  const bool exact = calculation == ZORSiCalculationType::Exact;
  std::cout << "clearance " << distance << " mm, " << (exact ? "exact" : "approximate") << '\n';
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    if (argc != 2) throw ZORError("usage: call_engine MODEL.step");
    if (!PrintClearance(*ImportStepFile(argv[1]))) throw ZORError("the clearance was not measured");
    return EXIT_SUCCESS;
  } catch (const ZORError& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
