/*
 * Marks a build as running; each scope restores the state it found, so an inner one ends
 * harmlessly.
 */
#include "ZORMeasureBuildScope.h"

#include <utility>

namespace {

bool buildRunning = false;

}  // namespace

ZORMeasureBuildScope::ZORMeasureBuildScope() : wasRunning_(std::exchange(buildRunning, true)) {}

ZORMeasureBuildScope::~ZORMeasureBuildScope() { buildRunning = wasRunning_; }

bool ZORMeasureBuildScope::IsRunning() { return buildRunning; }
