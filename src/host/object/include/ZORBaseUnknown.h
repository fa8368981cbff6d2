#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

#include "ZORMetaClass.h"
#include "ZORResult.h"

// Stands first in a class that has a name of its own for `IsA`, `IsAKindOf` and the dictionary.
// What follows it is public.
#define ZOR_CLASS(Class, Base)                                                          \
 public:                                                                                \
  static const char* ClassName() { return #Class; }                                     \
  static ZORMetaClass* MetaObject() {                                                   \
    static ZORMetaClass* const meta = ZORMetaClass::Define(#Class, Base::MetaObject()); \
    return meta;                                                                        \
  }                                                                                     \
  ZORMetaClass* GetClassMetaObject() const override { return MetaObject(); }

// Stands first in an interface, which derives virtually from `ZORBaseUnknown`. What follows it is
// public.
#define ZOR_INTERFACE(Interface)                                                                \
 public:                                                                                        \
  using InterfaceType = Interface;                                                              \
  static const char* ClassName() { return #Interface; }                                         \
  static ZORMetaClass* MetaObject() {                                                           \
    static ZORMetaClass* const meta = ZORMetaClass::DefineInterface(                            \
        #Interface, [](ZORBaseUnknown* object) { return object->As<Interface>() != nullptr; }); \
    return meta;                                                                                \
  }                                                                                             \
  /* Makes the interface known by name from the moment its library is loaded. */                \
  static inline ZORMetaClass* const kMetaObjectAtLoad = MetaObject();

template <class T>
concept ZORInterface = std::same_as<typename T::InterfaceType, T>;

struct ZORAttachments;

// What a cast to one type gives from each place where it was tried. A place is where an object's
// `ZORBaseUnknown` stands in the class of that object as far as it is constructed; its table of
// virtual functions tells both apart. The place decides whether the cast succeeds and how far the
// result stands from the object, and a class never changes, so the answer is kept for the rest of
// the process. Safe to share between threads.
class ZORKnownCasts {
 public:
  // The distance in bytes from the object to its cast, or `kFails`.
  using Answer = std::ptrdiff_t;
  static constexpr Answer kFails = PTRDIFF_MIN;

  ZORKnownCasts();
  ZORKnownCasts(const ZORKnownCasts&) = delete;
  ZORKnownCasts& operator=(const ZORKnownCasts&) = delete;
  ~ZORKnownCasts();

  std::optional<Answer> AnswerAt(const ZORBaseUnknown& object) const;
  void Keep(const ZORBaseUnknown& object, Answer answer);

 private:
  struct Places;
  std::unique_ptr<Places> places_;
};

// The root of every host object. An object starts with one reference, its maker's, so it may also
// live on the stack or as a member. An extension shares the count and the identity of the object
// that it extends, and every interface of the one is reachable from the other.
class ZORBaseUnknown {
 public:
  ZORBaseUnknown();
  // A copy is a new object: it takes over the late type, but no reference, extension or callback.
  ZORBaseUnknown(const ZORBaseUnknown& other);
  ZORBaseUnknown& operator=(const ZORBaseUnknown&) { return *this; }  // NOLINT(*-self-assignment)
  virtual ~ZORBaseUnknown();

  static const char* ClassName() { return "ZORBaseUnknown"; }
  static ZORMetaClass* MetaObject();
  // How many objects exist now, extensions included.
  static std::size_t LiveCount();

  void AddRef() const;
  void Release() const;
  int ReferenceCount() const { return GetImpl()->references_; }

  // This object as interface or class `T`, or null; no reference is added. An extension in the
  // dictionary comes before the object's own implementation.
  template <class T>
  T* As();
  // The same with a reference for the caller.
  template <class T>
  HRESULT QueryInterface(T** result);
  bool Answers(std::string_view interfaceName);

  // The late type when the object has one, else its class.
  ZORMetaClass* GetMetaObject() const { return lateType_ ? lateType_ : GetClassMetaObject(); }
  virtual ZORMetaClass* GetClassMetaObject() const { return MetaObject(); }
  void SetLateType(std::string_view name) { lateType_ = fct_FindMetaObject(name); }
  const std::string& IsA() const { return GetMetaObject()->Name(); }
  // Tests the late type, the class and the bases of both.
  bool IsAKindOf(std::string_view name) const;

  // The object behind an extension; any other object gives itself.
  ZORBaseUnknown* GetImpl() const { return owner_ ? owner_ : const_cast<ZORBaseUnknown*>(this); }

  // Expires as soon as the destruction begins. See `ZORWeak`.
  std::weak_ptr<const void> LifeToken() const;

 protected:
  // Called on a new extension once `GetImpl` gives its object, which it does not in the
  // constructor.
  virtual void OnAttached() {}

 private:
  friend struct ZORAttachments;

  ZORBaseUnknown* FindExtension(const ZORMetaClass* interfaceMeta);
  // `dynamic_cast<T*>(object)`, which searches through the virtual bases, done once for each place.
  template <class T>
  static T* CastTo(ZORBaseUnknown* object);
  void DropAttachments();

  mutable int references_ = 1;
  ZORBaseUnknown* owner_ = nullptr;
  ZORMetaClass* lateType_ = nullptr;
  mutable std::unique_ptr<ZORAttachments> attachments_;
};

template <class T>
T* ZORBaseUnknown::As() {
  if constexpr (std::is_same_v<T, ZORBaseUnknown>) {
    return this;
  } else {
    if (owner_ != nullptr) {
      if (auto* self = CastTo<T>(this)) return self;
    }
    if constexpr (ZORInterface<T>) {
      if (auto* extension = GetImpl()->FindExtension(T::MetaObject())) {
        return CastTo<T>(extension);
      }
    }
    return CastTo<T>(GetImpl());
  }
}

template <class T>
T* ZORBaseUnknown::CastTo(ZORBaseUnknown* object) {
  // Never destroyed: static objects of any library may make queries while the process ends.
  static ZORKnownCasts* const known = new ZORKnownCasts;
  auto* start = reinterpret_cast<char*>(object);
  if (const std::optional<ZORKnownCasts::Answer> answer = known->AnswerAt(*object)) {
    return *answer == ZORKnownCasts::kFails ? nullptr : reinterpret_cast<T*>(start + *answer);
  }
  T* cast = dynamic_cast<T*>(object);
  known->Keep(*object,
              cast == nullptr ? ZORKnownCasts::kFails : reinterpret_cast<char*>(cast) - start);
  return cast;
}

template <class T>
HRESULT ZORBaseUnknown::QueryInterface(T** result) {
  *result = As<T>();
  if (*result == nullptr) return E_NOINTERFACE;
  AddRef();
  return S_OK;
}

// `object->As<T>()` that accepts null.
template <class T>
T* Query(ZORBaseUnknown* object) {
  return object != nullptr ? object->As<T>() : nullptr;
}

// Whether both are the same object, seen through whichever interfaces; two nulls are.
inline bool IsSameObject(const ZORBaseUnknown* a, const ZORBaseUnknown* b) {
  return (a != nullptr ? a->GetImpl() : nullptr) == (b != nullptr ? b->GetImpl() : nullptr);
}

// A counted reference. Made from any object or handle it queries `T`, and is empty when the object
// has none. It converts to `T*`. `T` may be incomplete where a handle is only copied or destroyed.
template <class T>
class ZORVar {
 public:
  ZORVar() = default;
  ZORVar(std::nullptr_t) {}
  template <class U>
  ZORVar(U* object) {
    if constexpr (std::is_convertible_v<U*, T*>) {
      pointer_ = object;
    } else {
      pointer_ = Query<T>(object);
    }
    object_ = pointer_;
    if (object_ != nullptr) object_->AddRef();
  }
  template <class U>
  ZORVar(const ZORVar<U>& other) : ZORVar(other.Get()) {}
  ZORVar(const ZORVar& other) : pointer_(other.pointer_), object_(other.object_) {
    if (object_ != nullptr) object_->AddRef();
  }
  ZORVar(ZORVar&& other) noexcept
      : pointer_(std::exchange(other.pointer_, nullptr)),
        object_(std::exchange(other.object_, nullptr)) {}
  ZORVar& operator=(ZORVar other) noexcept {
    std::swap(pointer_, other.pointer_);
    std::swap(object_, other.object_);
    return *this;
  }
  ~ZORVar() {
    if (object_ != nullptr) object_->Release();
  }

  // Takes over the reference that the caller holds on `object`.
  static ZORVar Adopt(T* object) {
    ZORVar handle;
    handle.pointer_ = object;
    handle.object_ = object;
    return handle;
  }
  // Hands the reference over to the caller and leaves the handle empty.
  [[nodiscard]] T* Detach() {
    object_ = nullptr;
    return std::exchange(pointer_, nullptr);
  }

  T* Get() const { return pointer_; }
  T* operator->() const { return pointer_; }
  T& operator*() const { return *pointer_; }
  operator T*() const { return pointer_; }

  // Handles are equal when they hold the same object, through whichever interfaces.
  template <class U>
  bool operator==(const ZORVar<U>& other) const {
    return IsSameObject(object_, other.object_);
  }

 private:
  template <class>
  friend class ZORVar;

  T* pointer_ = nullptr;
  const ZORBaseUnknown* object_ = nullptr;
};

using ZORBaseUnknown_var = ZORVar<ZORBaseUnknown>;

template <class T, class... Arguments>
ZORVar<T> MakeRef(Arguments&&... arguments) {
  return ZORVar<T>::Adopt(new T(std::forward<Arguments>(arguments)...));
}

// A reference that does not keep its object alive, and is null from the start of its destruction.
template <class T>
class ZORWeak {
 public:
  ZORWeak() = default;
  ZORWeak(T* object) : pointer_(object) {
    if (object != nullptr) token_ = object->LifeToken();
  }
  ZORWeak(const ZORVar<T>& handle) : ZORWeak(handle.Get()) {}

  T* Get() const { return token_.expired() ? nullptr : pointer_; }
  T* operator->() const { return Get(); }
  explicit operator bool() const { return Get() != nullptr; }

 private:
  T* pointer_ = nullptr;
  std::weak_ptr<const void> token_;
};
