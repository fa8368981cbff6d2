#pragma once

#include "ZORBaseUnknown.h"
#include "ZORUnicodeString.h"

// This host builds no DOM trees: a document is null or empty, and an element always null.
class DOM_Document {
 public:
  static DOM_Document createDocument() {
    DOM_Document document;
    document.null_ = false;
    return document;
  }
  bool isNull() const { return null_; }

 private:
  bool null_ = true;
};

class DOM_Element {
 public:
  bool isNull() const { return true; }
};

class ZORXMLParser {
 public:
  static void Initialize() {}
};

// Moves one object to and from a file of its own.
class ZORIQEPDBIntegration : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIQEPDBIntegration)

  virtual DOM_Element ExportElement(DOM_Document document, ZORUnicodeString name) = 0;
  virtual DOM_Document ExportFile(ZORUnicodeString path, ZORUnicodeString name, int options) = 0;
  virtual HRESULT ImportDocument(const DOM_Document& document, ZORUnicodeString name) = 0;
  virtual HRESULT ImportFile(ZORUnicodeString path) = 0;
  virtual HRESULT ImportElement(DOM_Element element) = 0;
};
using ZORIQEPDBIntegration_var = ZORVar<ZORIQEPDBIntegration>;
