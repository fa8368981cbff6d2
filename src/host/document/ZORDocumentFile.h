// The saved form of a document.
//
// A file is a signature line, the version and the checksum of the body (eight bytes each), and the
// body: the document's type and counters; the blobs; the identity and type of every object; the
// state of every object, in the same order; the root.
//
// Since version 2, a blob carries a digest of its bytes and of the first object that uses it, so
// that stored shapes cannot change places unseen; and a removed object is named by no id, so that
// every id names an object of the file.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ZORByteStream.h"
#include "ZORDocument.h"
#include "ZORObjectState.h"

inline constexpr std::string_view kDocumentSignature = "Torrimex document\n";
inline constexpr std::uint64_t kDocumentVersion = 2;
inline constexpr std::uint64_t kOldestDocumentVersion = 1;

// Ties the bytes of a blob to the object that uses it first, in the order of the file.
inline std::uint64_t ZORBlobDigest(std::uint32_t firstUser, std::string_view bytes) {
  return ZORChecksum(bytes, ZORChecksum(std::to_string(firstUser)));
}

enum class ZORSavedObjectKind { Container = 0, RegisteredFeature = 1, CatalogFeature = 2 };

class ZORDocumentWriter {
 public:
  static std::string Write(const ZORDocument& document);

 private:
  friend class ZORDocument;

  explicit ZORDocumentWriter(const ZORDocument& document) : document_(document) {}

  static std::string FileOfBody(std::string_view body);

  std::string WriteBody();
  void PutIdentity(const ZORDocumentObject& object);
  void PutState(const ZORDocumentObject& object);
  void PutId(const ZORDocumentObject* object);
  template <class T>
  void PutList(const std::vector<T>& values);
  void Put(std::int64_t value) { objects_.PutSigned(value); }
  void Put(double value) { objects_.PutDouble(value); }
  void Put(const std::string& value) { objects_.PutString(value); }
  void Put(const ZORReference& reference) { PutId(reference.link.GetOwner()); }
  void Put(const ZORLink& link);
  void Put(const std::shared_ptr<const ZORBlob>& blob);
  void Put(const ZORAttribute& attribute);

  const ZORDocument& document_;
  ZORByteWriter objects_;
  std::vector<const ZORBlob*> blobs_;
  std::vector<ZORDocumentObject::Id> blobUsers_;
  std::map<const ZORBlob*, std::size_t> blobPositions_;
  ZORDocumentObject::Id writing_ = ZORObjectState::kNone;
};

// Trusts nothing in the file. It throws a ZORError whose text continues "cannot open FILE: ".
class ZORDocumentReader {
 public:
  // A measure that opens failed is named in a warning about `path`.
  static ZORDocument_var Read(std::string_view file, const std::string& path = {});
  // All that Read checks before it reads the blobs, as a save does of the body that it is to
  // write. The writer gave each blob a digest of its bytes and of its user in `blobUsers`: that
  // user stands for the digest, which is not made again.
  static void CheckWrittenBody(std::string_view body,
                               const std::vector<ZORDocumentObject::Id>& blobUsers);
  // In single quotes, with each control character as '?'.
  static std::string Quoted(std::string_view name);

 private:
  ZORDocumentReader(std::string_view body, std::uint64_t version, bool structureOnly)
      : in_(body), version_(version), structureOnly_(structureOnly) {}

  // The body of a file whose signature, version and checksum are sound.
  static std::pair<std::string_view, std::uint64_t> BodyOf(std::string_view file);

  ZORDocument_var ReadBody();
  void ResumeMeasures() const;
  void ReadIdentity();
  ZORVar<ZORDocumentObject> MakeObject();
  void ReadState(ZORDocumentObject& object);
  void CheckPlace(const ZORDocumentObject& object);
  void CheckBlobUsers() const;
  void CheckSavedRules() const;
  std::string_view ReferenceKind(const ZORFeature& feature, std::string_view attribute) const;
  void CheckReferences(const ZORFeature& feature) const;
  void CheckPlacements(const ZORFeature& feature) const;
  void CheckTreeHasNoLoop() const;
  void CheckNamesAreUnique() const;
  int FathersOf(const ZORFeature& feature);
  ZORDocumentObject::Id GetId();
  int GetInt();
  ZORDocumentObject* GetObject();
  template <class T>
  std::vector<T> GetList();
  template <std::size_t Alternative = 0>
  ZORAttributeValues GetValues(std::uint64_t kind);
  void Get(std::int64_t& value) { value = in_.GetSigned(); }
  void Get(int& value) { value = GetInt(); }
  void Get(double& value) { value = in_.GetDouble(); }
  void Get(std::string& value) { value = in_.GetString(); }
  void Get(ZORReference& reference) { reference.link = ZORLink(GetObject()); }
  void Get(ZORLink& link);
  void Get(std::shared_ptr<const ZORBlob>& blob);
  void Get(ZORAttribute& attribute);

  ZORByteReader in_;
  std::uint64_t version_;
  // Leaves the blobs unread, as null.
  bool structureOnly_;
  // Of each blob: its digest (from version 2 on), its bytes and the first object that uses it.
  std::vector<std::uint64_t> blobDigests_;
  std::vector<std::string_view> blobBytes_;
  std::vector<ZORDocumentObject::Id> blobUsers_;
  ZORDocumentObject::Id reading_ = ZORObjectState::kNone;
  // Of a body that a writer has just made, the users that it gave the blobs.
  const std::vector<ZORDocumentObject::Id>* writtenBlobUsers_ = nullptr;
  std::string path_;
  ZORDocument_var document_;
  std::vector<std::shared_ptr<const ZORBlob>> blobs_;
  // The number of fathers of each feature whose place was checked.
  std::map<const ZORFeature*, int> fathers_;
};
