/*
 * Declares the call that places the annotation of one measured item.
 */
#pragma once

#include "ZORMeasureComputation.h"

ZORItemAnnotation PlaceItemAnnotation(ZORMeasureCalculations& engine, ZORPathElement* selection,
                                      ZORMeasureItemMode mode, const ZORItemResults& results);
