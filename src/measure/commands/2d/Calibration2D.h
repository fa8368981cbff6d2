#pragma once

#include <array>
#include <string>

#include "ZORBaseUnknown.h"
#include "ZORMath2D.h"

class ZORDocument;

// What the 2D command remembers of the last document that it ran on.
class Calibration2D {
 public:
  static Calibration2D& Remembered();

  // Keeps the calibration for the same document, also one that was opened again from its file. A
  // new plotter or metafile document gets its lower border, at a scale that leaves lengths as they
  // are. Any other gets no segment.
  void TakeUp(ZORDocument& document);

  // In the coordinates of the model.
  std::array<ZORMathPoint2D, 2> segment{};
  // What the segment stands for, in millimetres.
  double realLength = 0.0;

 private:
  ZORWeak<ZORDocument> document_;
  std::string storageName_;
};
