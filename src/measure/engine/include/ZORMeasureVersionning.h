#pragma once

class ZORSoftwareConfiguration;

// The level of the measuring algorithms, as a tag in the configuration of a stored measure.
class ZORMeasureVersionning {
 public:
  ZORMeasureVersionning& operator=(const ZORMeasureVersionning&);

  // Does nothing for a null configuration.
  static void AddMeasureVersionningLevel(ZORSoftwareConfiguration* configuration);

  // Adds the tag first. 0 for a null configuration.
  static int GetMeasureVersionningLevel(ZORSoftwareConfiguration* configuration);
};
