#pragma once

// The build-running flag: set for as long as one of these lives. The build of a stored measure
// holds one, and the engine then takes paths in the context of the product being updated.
class ZORMeasureBuildScope {
 public:
  ZORMeasureBuildScope();
  ~ZORMeasureBuildScope();
  ZORMeasureBuildScope(const ZORMeasureBuildScope&) = delete;
  ZORMeasureBuildScope& operator=(const ZORMeasureBuildScope&) = delete;

  static bool IsRunning();

 private:
  bool wasRunning_;
};
