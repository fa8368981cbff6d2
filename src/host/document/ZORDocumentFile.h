// The saved form of a document.
//
// A file is a signature line, the version and the checksum of the body (eight bytes each), and the
// body: the document's type and counters; the blobs; the identity and type of every object; the
// state of every object, in the same order; the root.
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
inline constexpr std::uint64_t kDocumentVersion = 1;

enum class ZORSavedObjectKind { Container = 0, RegisteredFeature = 1, CatalogFeature = 2 };

class ZORDocumentWriter {
 public:
  static std::string Write(const ZORDocument& document);

 private:
  explicit ZORDocumentWriter(const ZORDocument& document) : document_(document) {}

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
  std::map<const ZORBlob*, std::size_t> blobPositions_;
};

// Trusts nothing in the file. It throws a ZORError whose text continues "cannot open FILE: ".
class ZORDocumentReader {
 public:
  static ZORDocument_var Read(std::string_view file);

 private:
  explicit ZORDocumentReader(std::string_view body) : in_(body) {}

  ZORDocument_var ReadBody();
  void ResumeMeasures() const;
  void ReadIdentity();
  ZORVar<ZORDocumentObject> MakeObject();
  void ReadState(ZORDocumentObject& object);
  void CheckPlace(const ZORDocumentObject& object) const;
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
  ZORDocument_var document_;
  std::vector<std::shared_ptr<const ZORBlob>> blobs_;
};
