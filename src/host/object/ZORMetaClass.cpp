#include "ZORMetaClass.h"

#include <algorithm>
#include <atomic>
#include <map>

namespace {

constexpr std::string_view kPlaceholderLateType = "0";

std::atomic<std::uint64_t> revision = 0;

// Never destroyed: static objects of any library may ask for a type while the process ends.
std::map<std::string, ZORMetaClass, std::less<>>& Registry() {
  static auto* const registry = new std::map<std::string, ZORMetaClass, std::less<>>;
  return *registry;
}

}  // namespace

ZORMetaClass* ZORMetaClass::Lookup(std::string_view name) {
  const auto found = Registry().find(name);
  return found == Registry().end() ? nullptr : &found->second;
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
  return &Registry().try_emplace(std::string(name), name).first->second;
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
