#include "ZORMetaClass.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

namespace {

constexpr std::string_view kPlaceholderLateType = "0";

std::atomic<std::uint64_t> revision = 0;

// The types by name, and a hashed index of the same: every object of a late type looks its type up
// by name when it is made, and the names share long prefixes that a tree compares again at each
// level. The index views the names that the registry holds, which never move.
struct Types {
  std::map<std::string, ZORMetaClass, std::less<>> registry;
  std::unordered_map<std::string_view, ZORMetaClass*> byName;
};

// Never destroyed: static objects of any library may ask for a type while the process ends.
Types& Registry() {
  static auto* const types = new Types;
  return *types;
}

}  // namespace

ZORMetaClass* ZORMetaClass::Lookup(std::string_view name) {
  const auto& byName = Registry().byName;
  const auto found = byName.find(name);
  return found == byName.end() ? nullptr : found->second;
}

std::uint64_t ZORMetaClass::Revision() { return revision; }

ZORMetaClass* ZORMetaClass::Define(std::string_view name, ZORMetaClass* base) {
  ZORMetaClass* meta = fct_FindMetaObject(name);
  if (meta->base_ == nullptr && base != nullptr && !base->IsAKindOf(name)) {
    meta->base_ = base;
    ++revision;
  }
  return meta;
}

ZORMetaClass* ZORMetaClass::DefineInterface(std::string_view name, InterfaceTest test) {
  ZORMetaClass* meta = fct_FindMetaObject(name);
  if (meta->test_ == nullptr) meta->test_ = test;
  return meta;
}

bool ZORMetaClass::IsAKindOf(std::string_view name) const {
  for (const ZORMetaClass* meta = this; meta != nullptr; meta = meta->base_) {
    if (meta->name_ == name) return true;
  }
  return false;
}

void ZORMetaClass::SetExtensionOf(ZORMetaClass* lateType) {
  if (lateType == nullptr) return;
  if (std::find(extendedTypes_.begin(), extendedTypes_.end(), lateType) != extendedTypes_.end()) {
    return;
  }
  extendedTypes_.push_back(lateType);
  lateType->extensions_.push_back(this);
  ++revision;
}

ZORMetaClass* fct_FindMetaObject(std::string_view name) {
  if (ZORMetaClass* known = ZORMetaClass::Lookup(name)) return known;
  Types& types = Registry();
  auto& [key, meta] = *types.registry.try_emplace(std::string(name), name).first;
  types.byName.emplace(key, &meta);
  return &meta;
}

ZORMetaClass* fct_RetrieveMetaObject(std::string_view className, ENUMTypeOfClass kind,
                                     ZORMetaClass* base, std::string_view lateType,
                                     std::string_view framework, std::size_t instanceSize) {
  ZORMetaClass* meta = fct_FindMetaObject(className);
  meta->kind_ = kind;
  if (meta->base_ != base) {
    meta->base_ = base;
    ++revision;
  }
  meta->framework_ = framework;
  meta->instanceSize_ = instanceSize;
  if (lateType != kPlaceholderLateType) meta->SetExtensionOf(fct_FindMetaObject(lateType));
  return meta;
}

ZORMetaClass* DeclareLateType(std::string_view name, std::string_view base) {
  return ZORMetaClass::Define(name, fct_FindMetaObject(base));
}
