#pragma once

#include <QCursor>
#include <QIcon>
#include <string>

#include "ZORCursor.h"

// The icon "icons/<name>.svg" of the resources; null when there is none. An ending is ignored.
QIcon IconNamed(const std::string& name);

// The size at which that icon was drawn.
QSize NaturalIconSize(const std::string& name);

// The pointer with a badge that says which pick is awaited and what a click would take.
QCursor CursorFor(const ZORCursor& cursor);
