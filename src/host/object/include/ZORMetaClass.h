#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class ZORBaseUnknown;
class ZORMetaClass;

// How a registered class relates to its late types. Every kind of extension is made once for each
// object and lives as long as that object.
enum class ENUMTypeOfClass {
  Unspecified = 0,
  Implementation = 1,
  DataExtension = 2,
  CodeExtension = 3,
  CacheExtension = 4,
  TransientExtension = 5,
};

// Finds the metaobject of that name; an unknown name becomes a new late type.
ZORMetaClass* fct_FindMetaObject(std::string_view name);

// Describes a module's class. It extends `lateType`, unless that is the placeholder "0".
ZORMetaClass* fct_RetrieveMetaObject(std::string_view className, ENUMTypeOfClass kind,
                                     ZORMetaClass* base, std::string_view lateType,
                                     std::string_view framework, std::size_t instanceSize);

// Describes a class, an interface or a late type. There is one for each name, and it is never
// freed.
class ZORMetaClass {
 public:
  using InterfaceTest = bool (*)(ZORBaseUnknown*);

  explicit ZORMetaClass(std::string_view name) : name_(name) {}

  // Finds or makes the class or late type `name`; `base` counts only while it has none yet.
  static ZORMetaClass* Define(std::string_view name, ZORMetaClass* base);
  static ZORMetaClass* DefineInterface(std::string_view name, InterfaceTest test);
  // Null for an unknown name.
  static ZORMetaClass* Lookup(std::string_view name);
  // Grows whenever a type gets a base or an extension, which may change what the dictionary finds
  // for it and for the types derived from it.
  static std::uint64_t Revision();

  const std::string& Name() const { return name_; }
  ZORMetaClass* Base() const { return base_; }
  ENUMTypeOfClass Kind() const { return kind_; }
  const std::string& Framework() const { return framework_; }
  std::size_t InstanceSize() const { return instanceSize_; }
  bool IsAKindOf(std::string_view name) const;

  // Whether `object` answers this interface; false when this is no interface.
  bool IsAnsweredBy(ZORBaseUnknown* object) const { return test_ != nullptr && test_(object); }

  // Makes this class an extension of `lateType` and of the types derived from it.
  void SetExtensionOf(ZORMetaClass* lateType);
  const std::vector<ZORMetaClass*>& ExtendedTypes() const { return extendedTypes_; }
  const std::vector<ZORMetaClass*>& Extensions() const { return extensions_; }

 private:
  friend ZORMetaClass* fct_RetrieveMetaObject(std::string_view, ENUMTypeOfClass, ZORMetaClass*,
                                              std::string_view, std::string_view, std::size_t);

  std::string name_;
  ZORMetaClass* base_ = nullptr;
  ENUMTypeOfClass kind_ = ENUMTypeOfClass::Unspecified;
  std::string framework_;
  std::size_t instanceSize_ = 0;
  InterfaceTest test_ = nullptr;
  std::vector<ZORMetaClass*> extendedTypes_;
  std::vector<ZORMetaClass*> extensions_;
};

// Makes `name` a kind of `base`, so that it inherits the extensions of `base`.
ZORMetaClass* DeclareLateType(std::string_view name, std::string_view base);
