#pragma once

#include <string_view>

#include "MeasureXml.h"
#include "ZORContainer.h"
#include "ZORError.h"
#include "ZORExchangeFile.h"
#include "ZORLightXmlParser.h"
#include "ZORMeasureDocumentUtils.h"
#include "ZORModelBuilder.h"
#include "ZORRecordingRender.h"
#include "ZORScope.h"
#include "ZORSystem.h"

// Hands the text to every reader of measures; with `useMeasures` then draws, updates and exports
// whatever they made. Gives the number of measures made.
inline std::size_t ReadAnyXml(std::string_view text, bool useMeasures = true) {
  ZORLightXmlElement root;
  if (FAILED(ZORLightXmlParser().Parse(text, root))) return 0;
  // The readers say why they refuse an element; here that is expected.
  const ZORProblemHandler earlier = SetProblemHandler([](const std::string&) {});
  const ScopeExit restore([&] { SetProblemHandler(earlier); });

  const ZORDocument_var document = ZORModelBuilder().Document();
  for (const MeasureXmlReader read : {ReadMeasureBetweenXml, ReadMeasureItemXml}) {
    ZORISpecObject_var measure;
    ZORUnicodeString id;
    read(&root, &document->GetRootContainer(), measure, id);
  }
  Attempt([&] { ImportMeasures(root, *document); });

  const auto measures = ZORMeasureDocumentUtils::GetMeasures(document);
  if (!useMeasures || measures.empty()) return measures.size();
  document->GetSceneRep();
  for (const ZORISpecObject_var& measure : measures) {
    GetDrawnTextLines(measure);
    ZORLightXmlElement between;
    ZORLightXmlElement item;
    WriteMeasureBetweenXml(measure, {}, between);
    WriteMeasureItemXml(measure, {}, item);
  }
  ZORMeasureDocumentUtils::UpdateMeasures(document);
  ZORLightXmlOutputFormatter::Format(ExportMeasures(*document).root);
  return measures.size();
}
