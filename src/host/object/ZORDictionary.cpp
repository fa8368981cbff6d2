#include "ZORDictionary.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <unordered_map>
#include <utility>

namespace {

using TypeAndInterface = std::pair<const ZORMetaClass*, const ZORMetaClass*>;

struct HashOfPair {
  std::size_t operator()(const TypeAndInterface& pair) const {
    constexpr std::size_t kSpread = 0x9E3779B97F4A7C15U;
    return std::hash<const void*>{}(pair.first) * kSpread ^ std::hash<const void*>{}(pair.second);
  }
};

// What `ZORDictionary::Find` answered for a type and an interface, null included, as long as no
// type gets a base or an extension and the dictionary no entry: most queries ask again for what
// was asked before, and most of them find nothing.
struct RememberedFinds {
  std::uint64_t revision = 0;
  std::unordered_map<TypeAndInterface, const ZORDictionary::Entry*, HashOfPair> answers;
};

struct Tables {
  std::shared_mutex lock;  // queries may come from several threads
  std::deque<ZORDictionary::Entry> entries;
  std::map<TypeAndInterface, const ZORDictionary::Entry*> byClassAndInterface;
  std::map<std::string, ZORCommandFactory, std::less<>> commands;
  RememberedFinds remembered;
};

// Counts the entries made, so that a thread knows when what it remembers may be wrong.
std::atomic<std::uint64_t> entriesMade = 0;

// The latest answers of `ZORDictionary::Find` on this thread, each where its type and interface
// fall: most queries ask again for an answer of a moment before, and the shared memory of answers
// takes a lock for each. A slot holds while no type gets a base or an extension and the
// dictionary no entry.
class ThreadFinds {
 public:
  static ThreadFinds& OfThisThread() {
    thread_local ThreadFinds finds;
    return finds;
  }

  struct Slot {
    TypeAndInterface key{nullptr, nullptr};
    const ZORDictionary::Entry* entry = nullptr;
    std::uint64_t revision = 0;
    std::uint64_t entries = 0;
    bool filled = false;
  };

  // The high bits of the hash: both pointers are aligned, so the low ones are the same for all.
  Slot& At(const TypeAndInterface& key) {
    return slots_[HashOfPair{}(key)*kSpread >> (kBits - kSlotBits)];
  }

 private:
  static constexpr int kBits = 64;
  static constexpr int kSlotBits = 8;
  static constexpr std::size_t kSlots = std::size_t{1} << kSlotBits;
  static constexpr std::uint64_t kSpread = 0x9E3779B97F4A7C15U;
  std::array<Slot, kSlots> slots_{};
};

// Never destroyed: static objects of any library may make queries while the process ends.
Tables& TheTables() {
  static auto* const tables = new Tables;
  return *tables;
}

ZORBaseUnknown_var ThroughItsFactory(const ZORBaseUnknown_var& object) {
  const ZORICreateInstance_var factory = object;
  if (!factory) return object;
  ZORBaseUnknown* instance = nullptr;
  factory->CreateInstance(&instance);
  return ZORBaseUnknown_var::Adopt(instance);
}

const ZORDictionary::Entry* SearchEntries(const Tables& tables, const ZORMetaClass* type,
                                          const ZORMetaClass* interfaceMeta) {
  for (; type != nullptr; type = type->Base()) {
    for (const ZORMetaClass* extension : type->Extensions()) {
      const auto found = tables.byClassAndInterface.find({extension, interfaceMeta});
      if (found != tables.byClassAndInterface.end()) return found->second;
    }
  }
  return nullptr;
}

ZORCreator CreatorOfClass(std::string_view className) {
  Tables& tables = TheTables();
  const std::shared_lock lock(tables.lock);
  for (const ZORDictionary::Entry& entry : tables.entries) {
    if (entry.classMeta->Name() == className) return entry.creator;
  }
  return nullptr;
}

}  // namespace

ZORFillDictionary::ZORFillDictionary(ZORMetaClass* classMeta, ZORMetaClass* interfaceMeta,
                                     ZORCreator creator) {
  Tables& tables = TheTables();
  const std::scoped_lock lock(tables.lock);
  tables.entries.push_back({classMeta, interfaceMeta, creator});
  tables.byClassAndInterface[{classMeta, interfaceMeta}] = &tables.entries.back();
  tables.remembered.answers.clear();
  ++entriesMade;
}

ZORFillDictionary::ZORFillDictionary(std::string_view commandClass, ZORCommandFactory factory) {
  Tables& tables = TheTables();
  const std::scoped_lock lock(tables.lock);
  tables.commands[std::string(commandClass)] = factory;
}

std::vector<ZORDictionary::Entry> ZORDictionary::Entries() {
  Tables& tables = TheTables();
  const std::shared_lock lock(tables.lock);
  return {tables.entries.begin(), tables.entries.end()};
}

namespace {

const ZORDictionary::Entry* FindShared(const TypeAndInterface& key, std::uint64_t revision) {
  Tables& tables = TheTables();
  const auto [type, interfaceMeta] = key;
  {
    const std::shared_lock lock(tables.lock);
    const RememberedFinds& remembered = tables.remembered;
    if (remembered.revision == revision) {
      const auto known = remembered.answers.find(key);
      if (known != remembered.answers.end()) return known->second;
    }
  }
  const std::scoped_lock lock(tables.lock);
  RememberedFinds& remembered = tables.remembered;
  if (remembered.revision != revision) {
    remembered.answers.clear();
    remembered.revision = revision;
  }
  const ZORDictionary::Entry* entry = SearchEntries(tables, type, interfaceMeta);
  remembered.answers[key] = entry;
  return entry;
}

}  // namespace

const ZORDictionary::Entry* ZORDictionary::Find(const ZORMetaClass* type,
                                                const ZORMetaClass* interfaceMeta) {
  if (type == nullptr) return nullptr;
  const TypeAndInterface key{type, interfaceMeta};
  // Read before the answer is found, so that an entry made meanwhile leaves the slot stale.
  const std::uint64_t revision = ZORMetaClass::Revision();
  const std::uint64_t entries = entriesMade;
  ThreadFinds::Slot& slot = ThreadFinds::OfThisThread().At(key);
  if (slot.filled && slot.key == key && slot.revision == revision && slot.entries == entries)
    return slot.entry;
  const Entry* entry = FindShared(key, revision);
  slot = {key, entry, revision, entries, true};
  return entry;
}

ZORCommandFactory ZORDictionary::FindCommandFactory(std::string_view commandClass) {
  Tables& tables = TheTables();
  const std::shared_lock lock(tables.lock);
  const auto found = tables.commands.find(commandClass);
  return found == tables.commands.end() ? nullptr : found->second;
}

ZORBaseUnknown_var ZORDictionary::InstantiateLateType(std::string_view lateType) {
  const ZORMetaClass* type = ZORMetaClass::Lookup(lateType);
  if (type == nullptr || type->Extensions().empty()) return nullptr;
  const auto object = MakeRef<ZORBaseUnknown>();
  object->SetLateType(lateType);
  return ThroughItsFactory(object);
}

ZORBaseUnknown_var ZORDictionary::InstantiateClass(std::string_view className) {
  const ZORCreator creator = CreatorOfClass(className);
  return creator != nullptr ? ThroughItsFactory(ZORBaseUnknown_var::Adopt(creator())) : nullptr;
}
