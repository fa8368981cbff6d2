/*
 * Turns the bytes of a file back into a document, in two passes over the same body. The first
 * builds the whole structure with null blobs and makes the costly decoding wait until the checks
 * have passed; the second starts afresh, decodes the blobs and resumes the measures. Within a
 * pass, all identities are read before any state, so that a link can name an object that comes
 * later in the file. Each object's place is then checked just before it is enlisted. A save runs
 * the first pass alone on the body it is about to write. Any mismatch ends the reading with a
 * ZORError.
 */
#include <fstream>
#include <limits>
#include <utility>
#include <vector>

#include "ZORBlob.h"
#include "ZORContainer.h"
#include "ZORDocumentContents.h"
#include "ZORDocumentFile.h"
#include "ZORError.h"
#include "ZORFeature.h"
#include "ZORISiMeasure.h"
#include "ZORStartUp.h"
#include "ZORSystem.h"

namespace {

// Counters stay in the lower half of their range, so that counting on cannot overflow.
template <class T>
bool LeavesRoom(T counter) {
  // For an int the limit is 1073741823, so 1073741822 passes and 1073741823 does not. The
  // comparison with zero works for signed and unsigned counters alike.
  return std::cmp_greater_equal(counter, 0) && counter < std::numeric_limits<T>::max() / 2;
}

void Require(bool condition) {
  if (!condition) throw ZORError("its contents do not fit together");
}

}  // namespace

bool ZORDocument::IsDocumentFile(const std::string& path) {
  // A missing or shorter file leaves zero characters in the buffer, which then differs from the
  // signature. Version and checksum are not looked at here.
  std::string start(kDocumentSignature.size(), '\0');
  std::ifstream(path, std::ios::binary).read(start.data(), std::ssize(start));
  return start == kDocumentSignature;
}

ZORDocument_var ZORDocument::Open(const std::string& path) {
  // Outside the try block, so an error from reading the file itself goes out without the text
  // added below.
  const std::string file = ReadWholeFile(path);
  try {
    ZORDocument_var document = ZORDocumentReader::Read(file, path);
    document->contents_->path = path;
    return document;
  } catch (const ZORError& error) {
    throw ZORError("cannot open " + path + ": " + error.what());
  }
}

std::pair<std::string_view, std::uint64_t> ZORDocumentReader::BodyOf(std::string_view file) {
  if (!file.starts_with(kDocumentSignature)) throw ZORError("it is not a Torrimex document");
  ZORByteReader header(file.substr(kDocumentSignature.size()));
  // The version is judged before the checksum, so a file of version 3 is reported as such and not
  // as damaged.
  const std::uint64_t version = header.GetFixed();
  if (version < kOldestDocumentVersion || version > kDocumentVersion) {
    throw ZORError("it has format version " + std::to_string(version) +
                   ", and this program reads versions " + std::to_string(kOldestDocumentVersion) +
                   " to " + std::to_string(kDocumentVersion));
  }
  const std::uint64_t checksum = header.GetFixed();
  if (checksum != ZORChecksum(header.GetRest())) throw ZORError("it is damaged or incomplete");
  // The body is a view into `file`, whose bytes must outlive the reader.
  return {header.GetRest(), version};
}

void ZORDocumentReader::CheckWrittenBody(std::string_view body,
                                         const std::vector<ZORDocumentObject::Id>& blobUsers) {
  ZORDocumentReader reader(body, kDocumentVersion, /*structureOnly=*/true);
  reader.writtenBlobUsers_ = &blobUsers;
  reader.ReadBody();
}

ZORDocument_var ZORDocumentReader::Read(std::string_view file, const std::string& path) {
  const auto [body, version] = BodyOf(file);
  // Blobs such as shapes take long to read; a document that does not fit together is refused first.
  ZORDocumentReader(body, version, /*structureOnly=*/true).ReadBody();
  // A new reader is needed because the first has used up its input and filled its tables. Only
  // this pass gets the path, since only this pass can warn about measures.
  ZORDocumentReader reader(body, version, /*structureOnly=*/false);
  reader.path_ = path;
  return reader.ReadBody();
}

ZORDocument_var ZORDocumentReader::ReadBody() {
  document_ = ZORDocument_var::Adopt(new ZORDocument(in_.GetString()));
  ZORDocumentContents& contents = *document_->contents_;
  // Read ahead of the objects, because ReadIdentity holds every id against it.
  contents.lastId = GetId();
  contents.lastSerial = in_.GetSigned();
  Require(LeavesRoom(contents.lastSerial));
  std::vector<std::pair<std::string_view, std::string_view>> stored;
  for (std::size_t left = in_.GetCount(); left > 0; --left) {
    const std::string_view kind = in_.GetString();
    if (!ZORBlob::IsKnownKind(kind)) throw ZORError("it holds data of an unknown kind");
    stored.emplace_back(kind, in_.GetString());
    if (version_ >= 2) blobDigests_.push_back(in_.GetFixed());
  }
  for (const auto& [kind, bytes] : stored) blobBytes_.push_back(bytes);
  blobUsers_.assign(stored.size(), ZORObjectState::kNone);
  if (structureOnly_) {
    blobs_.assign(stored.size(), nullptr);
  } else {
    blobs_ = ZORBlob::ReadAll(stored);
  }
  for (std::size_t left = in_.GetCount(); left > 0; --left) ReadIdentity();
  // The map gives the objects in rising order of id, whatever the order of the identities in the
  // file. The writer walks the same kind of map, so the states line up.
  for (const auto& [id, object] : contents.objects) ReadState(*object);
  contents.root = GetId();
  for (const auto& [id, object] : contents.objects) {
    // A check sees only the features enlisted so far, which is how the second of two features with
    // the same father and rank is found.
    CheckPlace(*object);
    object->Enlist();
  }
  // Nothing may follow the root's id, and object 1 must be a container.
  Require(in_.GetRest().empty() &&
          contents.containers.contains(ZORDocumentContents::kRootContainer));
  // The program works on a document through its root.
  const ZORFeature* root = document_->GetRoot();
  Require(root != nullptr && root->GetFatherFeature() == nullptr);
  // The blobs and the rest are read as they were checked.
  if (structureOnly_) {
    CheckBlobUsers();
    CheckSavedRules();
  }
  // Runs after everything is in place, so nothing that was cached from a partly read document
  // stays.
  for (const auto& [id, object] : contents.objects) object->DropCaches();
  // A document read for its structure alone is never used.
  if (!structureOnly_) ResumeMeasures();
  return document_;
}

// A measure hears of what happens to the objects that it measures through subscriptions, which
// last for a session and are not saved; an opened measure makes them anew. A measure saved by an
// earlier version may publish results that it never computed; they go, as its next rebuild would
// take them. The file gives the same every time that it is read, so the document is unmodified.
void ZORDocumentReader::ResumeMeasures() const {
  // The measures are gathered first, so that the object map is not being walked while they work on
  // the document.
  std::vector<ZORISiMeasure_var> measures;
  for (const auto& [id, object] : document_->contents_->objects) {
    if (auto* measure = object->As<ZORISiMeasure>()) measures.emplace_back(measure);
  }
  std::string damaged;
  for (const ZORISiMeasure_var& measure : measures) {
    measure->CreateExternalLinks();
    measure->RemoveUnmeasuredResultParameters();
    if (measure->FailIfDamaged() == S_FALSE) {
      damaged += (damaged.empty() ? "" : ", ") + Quoted(ZORIAlias_var(measure)->GetAlias());
    }
  }
  if (!damaged.empty()) {
    ReportProblem(
        (path_.empty() ? "" : path_ + ": ") +
        "these measures open failed, since what they keep does not fit together: " + damaged);
  }
  // Opening leaves no step to undo, although the calls above may have edited objects.
  document_->GetHistory().Clear();
  document_->MarkUnmodified();
}

void ZORDocumentReader::ReadIdentity() {
  ZORDocumentContents& contents = *document_->contents_;
  const ZORDocumentObject::Id id = GetId();
  const ZORVar<ZORDocumentObject> object = MakeObject();
  object->document_ = document_.Get();
  object->id_ = id;
  // Without this the object could still count as removed, and Enlist would skip it.
  object->state_->removed = false;
  // With a last id of 5, the ids 1 to 5 are accepted once each; 6, or a second 3, is refused.
  Require(id != ZORObjectState::kNone && id <= contents.lastId &&
          contents.objects.emplace(id, object).second);
}

ZORVar<ZORDocumentObject> ZORDocumentReader::MakeObject() {
  // A number outside the enumeration matches no branch below, leaves the object null and ends in
  // the error.
  const auto kind = static_cast<ZORSavedObjectKind>(GetInt());
  const std::string_view lateType = in_.GetString();
  ZORVar<ZORDocumentObject> object;
  if (kind == ZORSavedObjectKind::Container) {
    object = MakeRef<ZORContainer>();
    object->SetLateType(lateType);
  } else if (kind == ZORSavedObjectKind::RegisteredFeature) {
    object = ZORDocumentObject::Instantiate(lateType);
  } else if (kind == ZORSavedObjectKind::CatalogFeature) {
    // The catalog's name is in the file for this kind alone, as PutIdentity writes it.
    const ZORStartUp* startUp = ZORStartUp::Find(in_.GetString(), lateType);
    if (startUp) object = startUp->MakeFeature();
  }
  if (!object) throw ZORError("it holds a kind of feature that this program does not know");
  return object;
}

template <class T>
std::vector<T> ZORDocumentReader::GetList() {
  std::vector<T> values;
  // The type of the new element picks the overload of Get, so nested lists and attributes are read
  // by the same code.
  for (std::size_t left = in_.GetCount(); left > 0; --left) Get(values.emplace_back());
  return values;
}

void ZORDocumentReader::ReadState(ZORDocumentObject& object) {
  ZORObjectState& state = *object.state_;
  // Tells Get for blobs which object is using them.
  reading_ = object.GetId();
  state.upToDate = in_.GetUnsigned() != 0;
  Get(state.stamp);
  state.container = GetId();
  state.father = GetId();
  state.displayFather = GetId();
  Get(state.rank);
  Get(state.number);
  Get(state.name);
  Get(state.alias);
  Get(state.instantiationName);
  state.visProperties = GetList<int>();
  state.attributes = GetList<ZORAttribute>();
  const std::int64_t lastSerial = document_->contents_->lastSerial;
  // New stamps and ranks are counted on from the last serial, so a saved one beyond it could be
  // given out again. With a last serial of 40, a rank of 41 is refused.
  Require(state.stamp <= lastSerial && state.rank <= lastSerial && LeavesRoom(state.number));
}

// Counts the features above this one and remembers the result for the whole chain, so that later
// calls stop at the first known feature.
int ZORDocumentReader::FathersOf(const ZORFeature& feature) {
  std::vector<const ZORFeature*> unknown;
  int fathersOfKnown = -1;
  for (const ZORFeature* at = &feature; at; at = at->GetFatherFeature()) {
    if (const auto known = fathers_.find(at); known != fathers_.end()) {
      fathersOfKnown = known->second;
      break;
    }
    unknown.push_back(at);
    // Also ends a loop of fathers.
    Require(std::ssize(unknown) <= ZORDocument::kDeepestNesting);
  }
  // For C in B in A, with none known, the list is C, B, A and the base is -1, so they get 2, 1 and
  // 0. A feature D in C then finds 2 and gets 3.
  for (std::size_t below = unknown.size(); const ZORFeature* at : unknown)
    fathers_[at] = fathersOfKnown + static_cast<int>(below--);
  return fathers_.at(&feature);
}

void ZORDocumentReader::CheckPlace(const ZORDocumentObject& object) {
  const ZORObjectState& state = object.State();
  // Files of version 1 may still name a removed object here.
  Require(version_ < 2 || state.displayFather == ZORObjectState::kNone ||
          object.GetDisplayFather() != nullptr);
  const auto* feature = dynamic_cast<const ZORFeature*>(&object);
  if (!feature) {
    Require(state.container == ZORObjectState::kNone && state.father == ZORObjectState::kNone);
    return;
  }
  const ZORFeature* father = feature->GetFatherFeature();
  Require(feature->GetOwningContainer() != nullptr);
  // The rank must be free under the father; a father's id that leads to no feature is refused.
  Require(father ? !father->held_.contains(state.rank) : state.father == ZORObjectState::kNone);
  // Needed besides the limit in FathersOf, which bounds only the newly walked part of the chain
  // and not the total.
  Require(FathersOf(*feature) < ZORDocument::kDeepestNesting);
}

ZORDocumentObject::Id ZORDocumentReader::GetId() {
  const int id = GetInt();
  Require(id >= 0);
  return static_cast<ZORDocumentObject::Id>(id);
}

int ZORDocumentReader::GetInt() {
  const std::int64_t value = in_.GetSigned();
  Require(std::in_range<int>(value));
  return static_cast<int>(value);
}

// Before version 2, a removed object kept its id in the links to it.
ZORDocumentObject* ZORDocumentReader::GetObject() {
  const auto& objects = document_->contents_->objects;
  const ZORDocumentObject::Id id = GetId();
  const auto found = objects.find(id);
  // In a file of version 1 an unknown id becomes a link to nothing.
  Require(found != objects.end() || id == ZORObjectState::kNone || version_ < 2);
  return found == objects.end() ? nullptr : found->second.Get();
}

void ZORDocumentReader::Get(ZORLink& link) {
  // Read in a statement of its own, since the order in which arguments are evaluated is not fixed
  // and the owner comes before the name in the file.
  ZORDocumentObject* owner = GetObject();
  link = ZORLink(owner, std::string(in_.GetString()));
}

void ZORDocumentReader::Get(std::shared_ptr<const ZORBlob>& blob) {
  const std::uint64_t position = in_.GetUnsigned();
  Require(position < blobs_.size());
  // Only the first user is kept, as in the writer. This happens in the structural pass too, where
  // the blob itself is null.
  if (blobUsers_[position] == ZORObjectState::kNone) blobUsers_[position] = reading_;
  blob = blobs_[position];
}

// A blob that is used by no object, or by another than the one it was saved with, was moved.
void ZORDocumentReader::CheckBlobUsers() const {
  // Version 1 stores no digests, so the loop then has nothing to check.
  for (std::size_t position = 0; position < blobDigests_.size(); ++position) {
    const ZORDocumentObject::Id user = blobUsers_[position];
    const bool isWhereSaved =
        user != ZORObjectState::kNone &&
        (writtenBlobUsers_ ? writtenBlobUsers_->at(position) == user
                           : blobDigests_[position] == ZORBlobDigest(user, blobBytes_[position]));
    if (!isWhereSaved) throw ZORError("its stored data are not where they were saved");
  }
}

// Tries the alternatives of the variant one by one until the index equals `kind`. Their order is
// thus part of the file format: moving one would change the meaning of saved files, so a new one
// belongs at the end.
template <std::size_t Alternative>
ZORAttributeValues ZORDocumentReader::GetValues(std::uint64_t kind) {
  if constexpr (Alternative < std::variant_size_v<ZORAttributeValues>) {
    using List = std::variant_alternative_t<Alternative, ZORAttributeValues>;
    if (kind == Alternative) return GetList<typename List::value_type>();
    return GetValues<Alternative + 1>(kind);
  } else {
    throw ZORError("it holds a kind of attribute that this program does not know");
  }
}

void ZORDocumentReader::Get(ZORAttribute& attribute) {
  Get(attribute.name);
  attribute.values = GetValues(in_.GetUnsigned());
}
