#pragma once

#include <string_view>
#include <vector>

#include "ZORBaseUnknown.h"

class ZORCommand;

// Makes a new object of a registered class; the caller holds its one reference.
using ZORCreator = ZORBaseUnknown* (*)();
// Makes a command; `argument` is the start data of its header, or null.
using ZORCommandFactory = ZORCommand* (*)(void* argument);

class ZORICreateInstance : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORICreateInstance)
  // The caller holds the one reference of the new object.
  virtual HRESULT CreateInstance(ZORBaseUnknown** instance) = 0;
};
using ZORICreateInstance_var = ZORVar<ZORICreateInstance>;

// Constructing one enters a class or a command in the dictionary, for the rest of the process.
class ZORFillDictionary {
 public:
  ZORFillDictionary(ZORMetaClass* classMeta, ZORMetaClass* interfaceMeta, ZORCreator creator);
  ZORFillDictionary(std::string_view commandClass, ZORCommandFactory factory);
};

// Which class gives which interface to the objects of a late type.
class ZORDictionary {
 public:
  struct Entry {
    ZORMetaClass* classMeta;
    ZORMetaClass* interfaceMeta;
    ZORCreator creator;
  };

  // In the order of their registration.
  static std::vector<Entry> Entries();
  // The entry for `type` or, failing that, for its nearest base; null when there is none.
  static const Entry* Find(const ZORMetaClass* type, const ZORMetaClass* interfaceMeta);
  static ZORCommandFactory FindCommandFactory(std::string_view commandClass);

  // A new object of a late type, made by the type's `ZORICreateInstance` when it has one. Empty
  // when no class extends that type.
  static ZORBaseUnknown_var InstantiateLateType(std::string_view lateType);
  // The same by the name of a registered class, for late types that several classes share.
  static ZORBaseUnknown_var InstantiateClass(std::string_view className);
};

// Lets the host, or a test, extend a late type: `static const auto entry = Extend<C, I>("TYPE");`.
// `Class` must have its own `ZOR_CLASS`.
template <class Class, class Interface>
ZORFillDictionary Extend(std::string_view lateType) {
  Class::MetaObject()->SetExtensionOf(fct_FindMetaObject(lateType));
  return {Class::MetaObject(), Interface::MetaObject(),
          []() -> ZORBaseUnknown* { return new Class; }};
}
