#pragma once

// The words with which the panels say what was measured, such as "Line on Plate.1".

#include "ZORDlgMeasureBtwnDialog.h"

// `side` is the number of the selection in `measure`, which may be empty.
ZORUnicodeString DescribeBetweenSelection(const ZORISiMeasure_var& measure, int side,
                                          const ZORBetweenPanelResults::Selection& selection);

ZORUnicodeString DescribeItemPoint(const ZORUnicodeString& name);
ZORUnicodeString DescribeItemEdge(ZORSiMeasureEdgeType type, const ZORUnicodeString& name);
ZORUnicodeString DescribeItemSurface(ZORSiMeasureSurfaceType type, const ZORUnicodeString& name);
ZORUnicodeString DescribeItemVolume(const ZORUnicodeString& leafName, const ZORUnicodeString& name);
