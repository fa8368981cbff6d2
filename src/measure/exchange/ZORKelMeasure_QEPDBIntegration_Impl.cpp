#include "ZORKelMeasure_QEPDBIntegration_Impl.h"

#include "MeasureFields.h"
#include "MeasureXml.h"
#include "ZORLightXmlParser.h"
#include "ZORMeasureCreation.h"

namespace {

constexpr char kExportedId[] = "10";

MeasureXmlReader ReaderFor(std::string_view path) {
  if (path.find(kMeasureBetweenKeyword) != path.npos) return ReadMeasureBetweenXml;
  return path.find(kMeasureItemKeyword) != path.npos ? ReadMeasureItemXml : nullptr;
}

}  // namespace

DOM_Document ZORKelMeasure_QEPDBIntegration_Impl::ExportFile(ZORUnicodeString path,
                                                             ZORUnicodeString /*name*/,
                                                             int /*options*/) {
  const ZORISiMeasure_var measure = GetImpl();
  const auto type = ExportableType(measure);
  if (type == ZORKelMeasureType::Item || type == ZORKelMeasureType::Between) {
    const auto write =
        type == ZORKelMeasureType::Item ? WriteMeasureItemXml : WriteMeasureBetweenXml;
    ZORLightXmlElement root;
    write(measure, kExportedId, root);
    ZORLightXmlParser::GetXml(root, ZORLightXmlOutputFormatter(ZORLightXmlOutputFile{path}));
  }
  ZORXMLParser::Initialize();
  return DOM_Document::createDocument();
}

HRESULT ZORKelMeasure_QEPDBIntegration_Impl::ImportFile(ZORUnicodeString path) {
  // What does not parse leaves no children, which the readers refuse.
  const auto root = ZORLightXmlElementFactory::CreateElement();
  ZORLightXmlParser().Parse(ZORLightXmlInputFile{path}, *root);

  ZORIContainer_var container = GetImpl();
  if (const ZORISpecObject_var feature = GetImpl(); feature && !container) {
    container = feature->GetFeatContainer();
  }
  const MeasureXmlReader read = ReaderFor(path);
  if (!container || read == nullptr) return E_FAIL;
  ZORISpecObject_var measure;
  ZORUnicodeString id;
  return read(root.get(), container, measure, id);
}
