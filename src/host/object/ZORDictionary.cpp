#include "ZORDictionary.h"

#include <deque>
#include <map>
#include <string>
#include <utility>

namespace {

struct Tables {
  std::deque<ZORDictionary::Entry> entries;
  std::map<std::pair<const ZORMetaClass*, const ZORMetaClass*>, const ZORDictionary::Entry*>
      byClassAndInterface;
  std::map<std::string, ZORCommandFactory, std::less<>> commands;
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

}  // namespace

ZORFillDictionary::ZORFillDictionary(ZORMetaClass* classMeta, ZORMetaClass* interfaceMeta,
                                     ZORCreator creator) {
  Tables& tables = TheTables();
  tables.entries.push_back({classMeta, interfaceMeta, creator});
  tables.byClassAndInterface[{classMeta, interfaceMeta}] = &tables.entries.back();
}

ZORFillDictionary::ZORFillDictionary(std::string_view commandClass, ZORCommandFactory factory) {
  TheTables().commands[std::string(commandClass)] = factory;
}

std::vector<ZORDictionary::Entry> ZORDictionary::Entries() {
  return {TheTables().entries.begin(), TheTables().entries.end()};
}

const ZORDictionary::Entry* ZORDictionary::Find(const ZORMetaClass* type,
                                                const ZORMetaClass* interfaceMeta) {
  const auto& index = TheTables().byClassAndInterface;
  for (; type != nullptr; type = type->Base()) {
    for (const ZORMetaClass* extension : type->Extensions()) {
      const auto found = index.find({extension, interfaceMeta});
      if (found != index.end()) return found->second;
    }
  }
  return nullptr;
}

ZORCommandFactory ZORDictionary::FindCommandFactory(std::string_view commandClass) {
  const auto found = TheTables().commands.find(commandClass);
  return found == TheTables().commands.end() ? nullptr : found->second;
}

ZORBaseUnknown_var ZORDictionary::InstantiateLateType(std::string_view lateType) {
  const ZORMetaClass* type = ZORMetaClass::Lookup(lateType);
  if (type == nullptr || type->Extensions().empty()) return nullptr;
  const auto object = MakeRef<ZORBaseUnknown>();
  object->SetLateType(lateType);
  return ThroughItsFactory(object);
}

ZORBaseUnknown_var ZORDictionary::InstantiateClass(std::string_view className) {
  for (const Entry& entry : TheTables().entries) {
    if (entry.classMeta->Name() == className) {
      return ThroughItsFactory(ZORBaseUnknown_var::Adopt(entry.creator()));
    }
  }
  return nullptr;
}
