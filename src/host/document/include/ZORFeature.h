#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ZORDocumentObject.h"

class ZORContainer;
class ZORStartUp;

// An object with attributes, a father and ordered children.
//
// A feature made from a start-up of a catalog is an *annotation*: it watches the model and is no
// part of it, so it never counts in a deep stamp.
class ZORFeature : public ZORDocumentObject,
                   public ZORISpecObject,
                   public ZORISpecAttrAccess,
                   public ZORISpecEvents,
                   public ZORIDescendants,
                   public ZORIObjectToContainer {
  ZOR_CLASS(ZORFeature, ZORDocumentObject)

  // Null once the feature is removed.
  ZORContainer* GetOwningContainer() const;
  ZORFeature* GetFatherFeature() const;
  // Annotations included: measures stand under the root. Costs no handle and no query.
  std::vector<ZORFeature*> GetChildren() const;
  std::size_t GetChildCount() const;
  // Throws ZORError when the feature would stand under itself.
  void SetFatherFeature(ZORFeature* father);
  bool IsAtOrBelow(const ZORFeature& top) const;
  // The live features behind all references and links.
  std::vector<ZORFeature*> GetInputs() const;
  // The live feature behind a reference, or null.
  ZORFeature* GetReference(std::string_view name, int index = 0) const;

  bool IsAnnotation() const override { return startUp_ != nullptr; }
  // A digest of the stamps of this feature, of its descendants and of everything that they refer
  // to, annotations aside. With `withVisibility` it also follows hiding and showing.
  ZORStamp GetDeepStamp(bool withVisibility) const;
  // Sends the update-stamp event. Call it when a change of geometry or position is complete.
  void NotifyStampChanged();

  const std::string& GetInstantiationName() const;
  void SetInstantiationName(const std::string& name);

  std::string GetName() const override;
  std::string GetTypeName() const override;
  ZORIContainer_var GetFeatContainer() const override;
  ZORISpecObject_var GetFather() const override;
  void SetFather(const ZORISpecObject_var& father) override;
  void AddAttribute(std::string_view name, int kind) override;
  bool IsUpToDate() const override;
  void SetUpToDate(bool upToDate) override;
  void Update() override;

  bool IsPresent(std::string_view name) const override;
  int GetListSize(std::string_view name) const override;
  void Unset(std::string_view name) override;
  void RemoveValue(std::string_view name, int index) override;
  int GetInteger(std::string_view name, int index = 0) const override;
  void SetInteger(std::string_view name, int value, int index = 0) override;
  std::vector<int> GetIntegers(std::string_view name) const override;
  void SetIntegers(std::string_view name, const std::vector<int>& values) override;
  double GetDouble(std::string_view name, int index = 0) const override;
  void SetDouble(std::string_view name, double value, int index = 0) override;
  std::vector<double> GetDoubles(std::string_view name) const override;
  void SetDoubles(std::string_view name, const std::vector<double>& values) override;
  std::string GetString(std::string_view name, int index = 0) const override;
  void SetString(std::string_view name, const std::string& value, int index = 0) override;
  ZORISpecObject_var GetSpecObject(std::string_view name, int index = 0) const override;
  void SetSpecObject(std::string_view name, const ZORISpecObject_var& feature,
                     int index = 0) override;
  std::vector<ZORISpecObject_var> GetSpecObjects(std::string_view name) const override;
  void SetSpecObjects(std::string_view name,
                      const std::vector<ZORISpecObject_var>& features) override;
  ZORILinkableObject_var GetExternalObject(std::string_view name, int index = 0) const override;
  void SetExternalObject(std::string_view name, const ZORILinkableObject_var& object,
                         int index = 0) override;
  std::vector<ZORLink> GetLinks(std::string_view name) const override;
  void SetLinks(std::string_view name, const std::vector<ZORLink>& links) override;
  std::vector<ZORStamp> GetStamps(std::string_view name) const override;
  void SetStamps(std::string_view name, const std::vector<ZORStamp>& stamps) override;
  std::shared_ptr<const ZORBlob> GetBlob(std::string_view name) const override;
  void SetBlob(std::string_view name, std::shared_ptr<const ZORBlob> blob) override;

  void AppendDescendant(const ZORISpecObject_var& child) override;
  void InsertDescendant(const ZORISpecObject_var& child, int position) override;
  int GetDescendantPosition(const ZORISpecObject_var& child) const override;

  ZORIContainer_var GetContainer() const override;
  std::string_view GetDeleteEvent() const override;

 private:
  friend class ZORDocumentReader;
  friend class ZORDocumentWriter;
  friend class ZORStartUp;

  struct KnownDeepStamp {
    std::uint64_t modelRevision = 0;
    bool withVisibility = false;
    ZORStamp stamp = kInvalidStamp;
  };

  ZORStamp ComputeDeepStamp(bool withVisibility) const;
  void Place(ZORFeature* father);
  bool IsList(std::string_view name) const;
  template <class T>
  void Write(std::string_view name, T value, int index);
  template <class T>
  void WriteAll(std::string_view name, std::vector<T> values);

  // Null for a feature that comes from no catalog.
  const ZORStartUp* startUp_ = nullptr;
  mutable KnownDeepStamp deepStamp_;
};
