#include "ZORBaseUnknown.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <shared_mutex>
#include <unordered_map>

#include "ZORAttachments.h"
#include "ZORDictionary.h"

namespace {

// The count of an object under destruction: handles made by its destructors cannot free it again.
constexpr int kDying = 1 << 30;

std::atomic<std::size_t> liveObjects = 0;

bool IsDying(int references) { return references > kDying / 2; }

// The table of virtual functions of an object's `ZORBaseUnknown`, which is one for each place of
// it in each class, and one for each stage of the construction and destruction of an object.
const void* PlaceOf(const ZORBaseUnknown& object) {
  const void* table = nullptr;
  std::memcpy(&table, reinterpret_cast<const unsigned char*>(&object), sizeof table);
  return table;
}

}  // namespace

namespace {

std::atomic<std::uint64_t> castTables = 0;

}  // namespace

struct ZORKnownCasts::Places {
  mutable std::shared_mutex lock;
  std::unordered_map<const void*, Answer> answers;
  // Tells this table from any other, even one made later at the same address.
  const std::uint64_t serial = ++castTables;
};

ZORKnownCasts::ZORKnownCasts() : places_(std::make_unique<Places>()) {}

ZORKnownCasts::~ZORKnownCasts() = default;

namespace {

// The latest answers that this thread was given, each where its table and place fall: an answer
// never changes, and the shared table takes a lock for each query.
class ThreadCasts {
 public:
  struct Slot {
    std::uint64_t table = 0;  // None is 0.
    const void* place = nullptr;
    ZORKnownCasts::Answer answer = 0;
  };

  // The high bits of a hash of both: tables of virtual functions are aligned, so the low bits of
  // a place say little.
  static Slot& At(std::uint64_t table, const void* place) {
    thread_local std::array<Slot, kSlots> slots{};
    const std::uint64_t bits = table * kSpread ^ reinterpret_cast<std::uintptr_t>(place);
    return slots[bits * kSpread >> (kBits - kSlotBits)];
  }

 private:
  static constexpr int kBits = 64;
  static constexpr int kSlotBits = 8;
  static constexpr std::size_t kSlots = std::size_t{1} << kSlotBits;
  static constexpr std::uint64_t kSpread = 0x9E3779B97F4A7C15U;
};

}  // namespace

std::optional<ZORKnownCasts::Answer> ZORKnownCasts::AnswerAt(const ZORBaseUnknown& object) const {
  const void* place = PlaceOf(object);
  ThreadCasts::Slot& slot = ThreadCasts::At(places_->serial, place);
  if (slot.table == places_->serial && slot.place == place) return slot.answer;
  const std::shared_lock lock(places_->lock);
  const auto known = places_->answers.find(place);
  if (known == places_->answers.end()) return std::nullopt;
  slot = {places_->serial, place, known->second};
  return known->second;
}

void ZORKnownCasts::Keep(const ZORBaseUnknown& object, Answer answer) {
  const void* place = PlaceOf(object);
  const std::scoped_lock lock(places_->lock);
  places_->answers.emplace(place, answer);
}

ZORAttachments& ZORAttachments::Of(const ZORBaseUnknown& object) {
  if (!object.attachments_) object.attachments_ = std::make_unique<ZORAttachments>();
  return *object.attachments_;
}

ZORBaseUnknown::ZORBaseUnknown() { ++liveObjects; }

ZORBaseUnknown::ZORBaseUnknown(const ZORBaseUnknown& other) : lateType_(other.lateType_) {
  ++liveObjects;
}

ZORBaseUnknown::~ZORBaseUnknown() {
  references_ = kDying;
  DropAttachments();
  --liveObjects;
}

ZORMetaClass* ZORBaseUnknown::MetaObject() {
  static ZORMetaClass* const meta = fct_FindMetaObject(ClassName());
  return meta;
}

std::size_t ZORBaseUnknown::LiveCount() { return liveObjects; }

void ZORBaseUnknown::AddRef() const { ++GetImpl()->references_; }

void ZORBaseUnknown::Release() const {
  ZORBaseUnknown* object = GetImpl();
  if (--object->references_ > 0) return;
  object->references_ = kDying;
  // The extensions go first, while the object that they rely on is still whole.
  object->DropAttachments();
  delete object;
}

void ZORBaseUnknown::DropAttachments() {
  if (!attachments_) return;
  attachments_->lifeToken.reset();
  auto& extensions = attachments_->extensions;
  for (const auto& extension : extensions) {
    if (auto* own = extension.instance->attachments_.get()) own->lifeToken.reset();
  }
  while (!extensions.empty()) {
    const auto last = std::move(extensions.back().instance);
    extensions.pop_back();
  }
}

std::weak_ptr<const void> ZORBaseUnknown::LifeToken() const {
  if (IsDying(ReferenceCount())) return {};
  auto& token = ZORAttachments::Of(*this).lifeToken;
  if (!token) token = std::make_shared<char>();
  return token;
}

bool ZORBaseUnknown::IsAKindOf(std::string_view name) const {
  return (lateType_ != nullptr && lateType_->IsAKindOf(name)) ||
         GetClassMetaObject()->IsAKindOf(name);
}

bool ZORBaseUnknown::Answers(std::string_view interfaceName) {
  const ZORMetaClass* meta = ZORMetaClass::Lookup(interfaceName);
  return meta != nullptr && meta->IsAnsweredBy(this);
}

ZORBaseUnknown* ZORBaseUnknown::FindExtension(const ZORMetaClass* interfaceMeta) {
  const ZORDictionary::Entry* entry = ZORDictionary::Find(lateType_, interfaceMeta);
  if (entry == nullptr) entry = ZORDictionary::Find(GetClassMetaObject(), interfaceMeta);
  if (entry == nullptr) return nullptr;

  for (const auto& extension : ZORAttachments::Of(*this).extensions) {
    if (extension.type == entry->classMeta) return extension.instance.get();
  }
  if (IsDying(references_)) return nullptr;

  ZORBaseUnknown* extension = entry->creator();
  extension->owner_ = this;
  attachments_->extensions.push_back(
      {entry->classMeta, std::unique_ptr<ZORBaseUnknown>(extension)});
  extension->OnAttached();
  return extension;
}
