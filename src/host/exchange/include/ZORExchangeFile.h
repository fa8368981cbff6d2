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

struct ZORImportedMeasures {
  // Those that leave nothing behind.
  std::vector<ZORRefusedMeasure> refused;
  // The elements of types that no reader knows, with their type: "of type \"SECTION\"".
  std::vector<ZORRefusedMeasure> skipped;
};

// Adds the file's measures to the document, and skips the elements of types that it does not know.
// Throws a `ZORError`, before any change, when `root` is not that of an exchange file.
ZORImportedMeasures ImportMeasures(const ZORLightXmlElement& root, ZORDocument& document);
