#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "ZORDocumentInterfaces.h"
#include "ZORMathPoint.h"

// Typed access to the attributes of a feature, for the length of one call. On an object that has
// none, every write fails and every read fails or gives its default. Positions count from 1;
// position 0 is a single value. `T` is a real, a text, or anything stored as an integer.
class Attributes {
 public:
  using Name = std::string_view;

  explicit Attributes(ZORBaseUnknown* feature) : access_(Query<ZORISpecAttrAccess>(feature)) {}

  explicit operator bool() const { return access_ != nullptr; }
  ZORISpecAttrAccess* Access() const { return access_; }
  ZORISpecAttrAccess* operator->() const { return access_; }

  bool Has(Name name) const { return access_ != nullptr && access_->IsPresent(name); }
  int Size(Name name) const { return access_ != nullptr ? access_->GetListSize(name) : 0; }

  // An attribute without a value reads as the catalog's default.
  template <class T>
  HRESULT Read(Name name, T& value, int position = 0) const {
    if (access_ == nullptr) return E_FAIL;
    if constexpr (std::is_floating_point_v<T>) {
      value = access_->GetDouble(name, position);
    } else if constexpr (std::is_same_v<T, std::string>) {
      value = access_->GetString(name, position);
    } else {
      value = static_cast<T>(access_->GetInteger(name, position));
    }
    return S_OK;
  }
  template <class T>
  HRESULT ReadIfPresent(Name name, T& value, int position = 0) const {
    return Has(name) && position <= Size(name) ? Read(name, value, position) : E_FAIL;
  }
  template <class T>
  T Value(Name name, T fallback = {}) const {
    Read(name, fallback);
    return fallback;
  }
  template <class T>
  T ValueIfPresent(Name name, T fallback, int position = 0) const {
    ReadIfPresent(name, fallback, position);
    return fallback;
  }

  template <class T>
  HRESULT Write(Name name, const T& value, int position = 0) const {
    if (access_ == nullptr) return E_FAIL;
    if constexpr (std::is_floating_point_v<T>) {
      access_->SetDouble(name, value, position);
    } else if constexpr (std::is_same_v<T, std::string>) {
      access_->SetString(name, value, position);
    } else {
      access_->SetInteger(name, static_cast<int>(value), position);
    }
    return S_OK;
  }
  HRESULT WriteReals(Name name, const std::vector<double>& values) const;
  HRESULT WriteIntegers(Name name, const std::vector<int>& values) const;

  ZORISpecObject_var Feature(Name name, int position = 0) const;
  // An empty handle unsets a single value.
  HRESULT WriteFeature(Name name, const ZORISpecObject_var& feature) const;

  // A list of reals seen as points or vectors, counted from 1. None when the list is too short.
  std::optional<ZORMathVector> Triple(Name name, int number) const;
  // A list of fewer than `count` triples is filled up with zeros first.
  HRESULT WriteTriple(Name name, int number, const ZORMathVector& triple, int count = 0) const;
  // Replaces the list.
  HRESULT WriteTriples(Name name, const std::vector<ZORMathVector>& triples) const;

 private:
  ZORISpecAttrAccess* access_;
};

inline constexpr int kSideCount = 2;

constexpr bool IsSide(int side) { return side == 1 || side == 2; }

// An attribute that exists once for each selection.
struct SidedAttribute {
  Attributes::Name first;
  Attributes::Name second;

  constexpr Attributes::Name Of(int side) const { return side == 1 ? first : second; }
};
