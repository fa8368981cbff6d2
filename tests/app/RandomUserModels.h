// The documents on which the random user works: small, but with every kind of element.
#pragma once

#include "Dice.h"
#include "ZORDocument.h"
#include "ZORShapeMakers.h"

// An assembly with a turned sub-assembly, a part, or now and then a plotter drawing.
ZORDocument_var AnyDocument(Dice& dice);

// Another shape for a feature. Links to the cells mostly hold, and sometimes break.
shapes::Body Reshaped(const shapes::Body& shape, Dice& dice);
