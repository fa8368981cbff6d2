#pragma once

// The stored measures of a document, to and from an exchange file; see docs/exchange-file.md.

#include <string>
#include <vector>

#include "ZORLightXmlElement.h"

class ZORDocument;

struct ZORExportedMeasures {
  ZORLightXmlElement root;
  // The names of the measures that the file cannot carry.
  std::vector<std::string> leftOut;
  // Those written with values that no longer fit the model.
  std::vector<std::string> outOfDate;
};

// One measure that is refused does not end the export. Throws a `ZORError` when the user's settings
// forbid it.
ZORExportedMeasures ExportMeasures(const ZORDocument& document);

struct ZORRefusedMeasure {
  std::string name;
  // Which part of it is damaged, and how: "MDR_DistanceValue is missing".
  std::string reason;
};

// Adds the file's measures to the document, skipping nodes of unknown types. Gives the measures
// that were refused; those leave nothing behind. Throws a `ZORError`, before any change, when
// `root` is not that of an exchange file.
std::vector<ZORRefusedMeasure> ImportMeasures(const ZORLightXmlElement& root,
                                              ZORDocument& document);
