// The interfaces of what a document holds. ZORDocumentObject, ZORFeature and ZORContainer
// implement them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ZORBaseUnknown.h"
#include "ZORLink.h"

class ZORBlob;
class ZORDocument;
class ZORIContainer;
class ZORISpecObject;
using ZORIContainer_var = ZORVar<ZORIContainer>;
using ZORISpecObject_var = ZORVar<ZORISpecObject>;
using ZORListValZORISpecObject_var = std::vector<ZORISpecObject_var>;

// Names one state of an object. A document never gives the same stamp to two different states.
using ZORStamp = std::int64_t;
inline constexpr ZORStamp kInvalidStamp = -1;

// The name that the user sees.
class ZORIAlias : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIAlias)
  virtual std::string GetAlias() const = 0;
  virtual void SetAlias(const std::string& alias) = 0;
};
using ZORIAlias_var = ZORVar<ZORIAlias>;

// An object that a stored link can find again.
class ZORILinkableObject : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORILinkableObject)
  // Null once the document is gone.
  virtual ZORDocument* GetDocument() const = 0;
  virtual ZORLink GetLink() = 0;
};
using ZORILinkableObject_var = ZORVar<ZORILinkableObject>;

class ZORIContainer : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIContainer)
  // The members that answer the interface (all for an empty name), oldest first.
  virtual std::vector<ZORBaseUnknown_var> ListMembers(std::string_view interfaceName) const = 0;
};

class ZORIFactoryOfContainers : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIFactoryOfContainers)
  // A new container each time. One of type "BRYGeom" holds temporary geometry: it answers
  // ZORGeoFactory and LifeCycleObject, lives as long as its handle, and is neither saved nor
  // undone.
  virtual ZORIContainer_var CreateContainer(std::string_view lateType) = 0;
};
using ZORIFactoryOfContainers_var = ZORVar<ZORIFactoryOfContainers>;

class ZORIObjectToContainer : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIObjectToContainer)
  virtual ZORIContainer_var GetContainer() const = 0;
};
using ZORIObjectToContainer_var = ZORVar<ZORIObjectToContainer>;

// Deletion as the user asks for it; a container answers.
class ZORICutAndPastable : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORICutAndPastable)
  // Those of `objects` that are members of this container.
  virtual std::vector<ZORBaseUnknown_var> BoundaryExtract(
      const std::vector<ZORBaseUnknown_var>& objects) const = 0;
  // Removes each object through its LifeCycleObject.
  virtual void Remove(const std::vector<ZORBaseUnknown_var>& objects) = 0;
};
using ZORICutAndPastable_var = ZORVar<ZORICutAndPastable>;

// A feature.
class ZORISpecObject : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORISpecObject)
  // The name given at instantiation; the alias when that was empty.
  virtual std::string GetName() const = 0;
  // The late type, such as "MEASURE".
  virtual std::string GetTypeName() const = 0;
  virtual ZORIContainer_var GetFeatContainer() const = 0;

  // The feature under which this one stands, and with which it is removed. It has nothing to do
  // with an attribute named "Father".
  virtual ZORISpecObject_var GetFather() const = 0;
  // Makes this feature the last child of `father`; an empty handle detaches it.
  virtual void SetFather(const ZORISpecObject_var& father) = 0;

  // Declares a free attribute on this instance alone. It is not present until it is written.
  virtual void AddAttribute(std::string_view name, int kind) = 0;

  // The mark alone: whether the inputs changed is a matter of stamps.
  virtual bool IsUpToDate() const = 0;
  virtual void SetUpToDate(bool upToDate) = 0;
  // Calls the feature's ZORIBuild and clears the mark. Throws ZORError when the build fails.
  virtual void Update() = 0;
};

// The attributes of a feature, by name (a key is a name). Positions in a list start at 1; index 0
// addresses a single value, and a write at index 0 appends to a list. A write past the end pads the
// list; a read of something that is not there gives the catalog's default, else 0, "" or nothing.
// Whether an attribute is a list is said by the catalog; an attribute that no catalog declares is
// a single value to index 0, and a list to every other form.
class ZORISpecAttrAccess : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORISpecAttrAccess)
  // Whether this instance holds a value; a default of the catalog does not count.
  virtual bool IsPresent(std::string_view name) const = 0;
  virtual int GetListSize(std::string_view name) const = 0;
  // Empties a list or unsets a single value: the attribute is no longer present.
  virtual void Unset(std::string_view name) = 0;
  // Takes one value out of a list; the later ones move up.
  virtual void RemoveValue(std::string_view name, int index) = 0;

  virtual int GetInteger(std::string_view name, int index = 0) const = 0;
  virtual void SetInteger(std::string_view name, int value, int index = 0) = 0;
  virtual std::vector<int> GetIntegers(std::string_view name) const = 0;
  virtual void SetIntegers(std::string_view name, const std::vector<int>& values) = 0;

  virtual double GetDouble(std::string_view name, int index = 0) const = 0;
  virtual void SetDouble(std::string_view name, double value, int index = 0) = 0;
  virtual std::vector<double> GetDoubles(std::string_view name) const = 0;
  virtual void SetDoubles(std::string_view name, const std::vector<double>& values) = 0;

  virtual std::string GetString(std::string_view name, int index = 0) const = 0;
  virtual void SetString(std::string_view name, const std::string& value, int index = 0) = 0;

  // References to features. They own nothing; one to a removed feature is gone from its list, and
  // is back when the removal is undone. An empty handle is not stored (it unsets a single value).
  virtual ZORISpecObject_var GetSpecObject(std::string_view name, int index = 0) const = 0;
  virtual void SetSpecObject(std::string_view name, const ZORISpecObject_var& feature,
                             int index = 0) = 0;
  virtual std::vector<ZORISpecObject_var> GetSpecObjects(std::string_view name) const = 0;
  virtual void SetSpecObjects(std::string_view name,
                              const std::vector<ZORISpecObject_var>& features) = 0;

  // Links. Unlike a reference, a link keeps its place when its object is gone, and gives nothing.
  virtual ZORILinkableObject_var GetExternalObject(std::string_view name, int index = 0) const = 0;
  virtual void SetExternalObject(std::string_view name, const ZORILinkableObject_var& object,
                                 int index = 0) = 0;
  virtual std::vector<ZORLink> GetLinks(std::string_view name) const = 0;
  virtual void SetLinks(std::string_view name, const std::vector<ZORLink>& links) = 0;

  virtual std::vector<ZORStamp> GetStamps(std::string_view name) const = 0;
  virtual void SetStamps(std::string_view name, const std::vector<ZORStamp>& stamps) = 0;

  virtual std::shared_ptr<const ZORBlob> GetBlob(std::string_view name) const = 0;
  virtual void SetBlob(std::string_view name, std::shared_ptr<const ZORBlob> blob) = 0;
};
using ZORISpecAttrAccess_var = ZORVar<ZORISpecAttrAccess>;

// The ordered children of a feature. Positions start at 1.
class ZORIDescendants : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIDescendants)
  virtual void AppendDescendant(const ZORISpecObject_var& child) = 0;
  virtual void InsertDescendant(const ZORISpecObject_var& child, int position) = 0;
  // 0 for a feature that is no child.
  virtual int GetDescendantPosition(const ZORISpecObject_var& child) const = 0;
};
using ZORIDescendants_var = ZORVar<ZORIDescendants>;

// Recomputes a feature from its inputs.
class ZORIBuild : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIBuild)
  virtual HRESULT Build() = 0;
};
using ZORIBuild_var = ZORVar<ZORIBuild>;

class ZORIDocRoots : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIDocRoots)
  // The root product or the part; empty for a document that has none.
  virtual std::vector<ZORBaseUnknown_var> GiveDocRoots() const = 0;
};
using ZORIDocRoots_var = ZORVar<ZORIDocRoots>;
