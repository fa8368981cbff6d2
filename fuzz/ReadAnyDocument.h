#pragma once

#include <string>
#include <string_view>

#include "ZORByteStream.h"
#include "ZORContainer.h"
#include "ZORDocumentFile.h"
#include "ZORError.h"
#include "ZORFeature.h"
#include "ZORModelProduct.h"
#include "ZORUndoHistory.h"

// A document file around `body`, with the checksum that the body has, as anyone can write it.
inline std::string DocumentFileOfBody(std::string_view body,
                                      std::uint64_t version = kDocumentVersion) {
  ZORByteWriter header;
  header.PutFixed(version);
  header.PutFixed(ZORChecksum(body));
  return std::string(kDocumentSignature) + header.GetBytes() + std::string(body);
}

// The body of a document file, after its signature, version and checksum.
inline std::string_view BodyOfDocumentFile(std::string_view file) {
  return file.substr(kDocumentSignature.size() + 2 * sizeof(std::uint64_t));
}

namespace read_any_document {

inline void WalkProducts(const ZORModelProduct& father) {
  for (const ZORModelProduct* product : father.GetChildProducts()) {
    product->GetAlias();
    WalkProducts(*product);
  }
}

}  // namespace read_any_document

// Draws the document, walks it and clears it, as a user would.
inline void UseDocument(ZORDocument& document) {
  document.GetSceneRep();
  for (ZORFeature* feature : document.GetRootContainer().GetMembers()) feature->GetDeepStamp(true);
  if (const auto* root = dynamic_cast<const ZORModelProduct*>(document.GetRoot()))
    read_any_document::WalkProducts(*root);
  ZORTransaction clearing(document, "Clear");
  document.GetRoot()->RemoveFromDocument();
}

// Opens `body` as the program opens a document, and uses it. Gives whether it opened.
inline bool ReadAnyDocument(std::string_view body, std::uint64_t version = kDocumentVersion) {
  const ZORDocument_var document =
      Attempt([&] {
        return ZORDocumentReader::Read(DocumentFileOfBody(body, version));
      }).value_or(nullptr);
  if (document) UseDocument(*document);
  return document != nullptr;
}
