/*
 * Turns a document into the bytes of a file. The objects go into one buffer, and each blob met on
 * the way gets a position, which is written in its place. The part that comes first in the file is
 * made last, once the blobs and their first users are known. Save checks the finished body with
 * the reader before it replaces the file on disk. The writer keeps plain pointers to the blobs, so
 * the document must not change while it works.
 */
#include "ZORBlob.h"
#include "ZORDocumentContents.h"
#include "ZORDocumentFile.h"
#include "ZORError.h"
#include "ZORFeature.h"
#include "ZORStartUp.h"
#include "ZORSystem.h"

void ZORDocument::Save(const std::string& path) {
  ZORDocumentWriter writer(*this);
  const std::string body = writer.WriteBody();
  // A document that would not open again must not take the place of one that does. The check
  // trusts the writer for what it makes of these bytes, the checksum and the digests of the blobs.
  try {
    ZORDocumentReader::CheckWrittenBody(body, writer.blobUsers_);
  } catch (const ZORError& error) {
    throw ZORError("cannot save " + path + ": it would not open again, since " + error.what());
  }
  WriteFileAtomically(path, ZORDocumentWriter::FileOfBody(body));
  // Reached only if the write did not throw, so after a failure the document keeps its old path
  // and stays modified.
  contents_->path = path;
  MarkUnmodified();
}

// Makes the same bytes as Save, but neither checks them nor marks the document as saved.
std::string ZORDocumentWriter::Write(const ZORDocument& document) {
  return FileOfBody(ZORDocumentWriter(document).WriteBody());
}

std::string ZORDocumentWriter::FileOfBody(std::string_view body) {
  ZORByteWriter header;
  header.PutFixed(kDocumentVersion);
  header.PutFixed(ZORChecksum(body));
  std::string file = std::string(kDocumentSignature) + header.GetBytes();
  file += body;
  return file;
}

std::string ZORDocumentWriter::WriteBody() {
  const ZORDocumentContents& contents = *document_.contents_;
  // The objects are written first, since that finds the blobs.
  objects_.PutUnsigned(contents.objects.size());
  for (const auto& [id, object] : contents.objects) PutIdentity(*object);
  for (const auto& [id, object] : contents.objects) PutState(*object);
  PutId(document_.GetRoot());

  ZORByteWriter start;
  start.PutString(document_.GetType());
  start.PutUnsigned(contents.lastId);
  start.PutSigned(contents.lastSerial);
  start.PutUnsigned(blobs_.size());
  for (std::size_t position = 0; position < blobs_.size(); ++position) {
    const std::string bytes = blobs_[position]->Serialize();
    start.PutString(blobs_[position]->GetKind());
    start.PutString(bytes);
    // The digest covers the first user as well as the bytes, so equal bytes under another object
    // give another digest.
    start.PutFixed(ZORBlobDigest(blobUsers_[position], bytes));
  }
  return start.GetBytes() + objects_.GetBytes();
}

void ZORDocumentWriter::PutIdentity(const ZORDocumentObject& object) {
  const auto* feature = dynamic_cast<const ZORFeature*>(&object);
  const ZORStartUp* startUp = feature ? feature->startUp_ : nullptr;
  ZORSavedObjectKind kind = ZORSavedObjectKind::Container;
  if (feature) {
    kind = startUp ? ZORSavedObjectKind::CatalogFeature : ZORSavedObjectKind::RegisteredFeature;
  }
  objects_.PutUnsigned(object.GetId());
  objects_.PutUnsigned(static_cast<std::uint64_t>(kind));
  objects_.PutString(object.IsA());
  // Written only for features made from a catalog; the reader expects it after the type for that
  // kind alone.
  if (startUp) objects_.PutString(startUp->catalog);
}

template <class T>
void ZORDocumentWriter::PutList(const std::vector<T>& values) {
  objects_.PutUnsigned(values.size());
  for (const T& value : values) Put(value);
}

void ZORDocumentWriter::PutState(const ZORDocumentObject& object) {
  const ZORObjectState& state = object.State();
  writing_ = object.GetId();
  objects_.PutUnsigned(state.upToDate);
  objects_.PutSigned(state.stamp);
  // Find gives null for a removed object, so its id is written as none.
  PutId(object.Find(state.container));
  PutId(object.Find(state.father));
  PutId(object.Find(state.displayFather));
  objects_.PutSigned(state.rank);
  objects_.PutSigned(state.number);
  Put(state.name);
  Put(state.alias);
  Put(state.instantiationName);
  // Widened first, because a plain int would fit the overloads for integers and doubles equally
  // well and the call would not compile.
  PutList(std::vector<std::int64_t>(state.visProperties.begin(), state.visProperties.end()));
  PutList(state.attributes);
}

void ZORDocumentWriter::PutId(const ZORDocumentObject* object) {
  // A link to an object of another document is also written as none, since its id would mean a
  // different object here.
  const bool isHere = object && object->GetDocument() == &document_ && !object->IsRemoved();
  objects_.PutUnsigned(isHere ? object->GetId() : ZORObjectState::kNone);
}

void ZORDocumentWriter::Put(const ZORLink& link) {
  PutId(link.GetOwner());
  Put(link.GetSubObjectName());
}

void ZORDocumentWriter::Put(const std::shared_ptr<const ZORBlob>& blob) {
  // Blobs are told apart by address. If objects 2 and 5 share the first blob, 2 enters it at
  // position 0 and becomes its user, and 5 just writes 0 again. Two separate blobs with equal
  // bytes are stored twice.
  const auto [entry, isNew] = blobPositions_.emplace(blob.get(), blobs_.size());
  if (isNew) {
    blobs_.push_back(blob.get());
    blobUsers_.push_back(writing_);
  }
  objects_.PutUnsigned(entry->second);
}

void ZORDocumentWriter::Put(const ZORAttribute& attribute) {
  Put(attribute.name);
  // The index selects the list type again in GetValues.
  objects_.PutUnsigned(attribute.values.index());
  std::visit([this](const auto& values) { PutList(values); }, attribute.values);
}
