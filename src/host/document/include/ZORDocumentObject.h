#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "LifeCycleObject.h"
#include "ZORDocumentEvents.h"
#include "ZORDocumentInterfaces.h"

class ZORFeature;
struct ZORObjectState;

// What features and containers share: an identity in a document and a state that is saved and
// undone. The document owns its objects; make them with ZORDocument::Create.
//
// To add a kind of object, derive from ZORFeature, register the class for its late type with
// RegisterType and keep ALL lasting data in attributes: saving, undo, links and stamps then need no
// further code. Anything else that the class holds is a cache, to be dropped in OnStateChanged.
class ZORDocumentObject : public ZORILinkableObject,
                          public ZORIAlias,
                          public ZORIModelEvents,
                          public ZORIRedrawEvent,
                          public LifeCycleObject {
  ZOR_CLASS(ZORDocumentObject, ZORBaseUnknown)
  using Id = std::uint32_t;
  using Creator = std::function<ZORVar<ZORDocumentObject>()>;

  // Says how objects of a late type are made, by Create and when a document is opened. Answers
  // true, so that it can initialise a constant at load.
  static bool RegisterType(std::string_view lateType, Creator creator);
  template <class T>
  static bool RegisterType(std::string_view lateType) {
    return RegisterType(lateType, [] { return ZORVar<ZORDocumentObject>(MakeRef<T>()); });
  }

  // What the saved attributes of objects of a late type must hold beyond their form: a document
  // that breaks it neither opens nor is saved. Each answers true, as RegisterType does.
  //
  // The features that the attribute names are of `kind`: their late type, a class that they are a
  // kind of, or an interface that they answer. With `isTree`, the feature tree goes on through the
  // attribute, so it must lead to nothing that stands above the object.
  static bool DeclareReference(std::string_view lateType, std::string_view attribute,
                               std::string_view kind, bool isTree = false);
  enum class Presence { Always, UnderAFather };
  // The attribute places the object: twelve finite numbers, an origin and three axes.
  static bool DeclarePlacement(std::string_view lateType, std::string_view attribute,
                               Presence presence);
  enum class NameScope { Siblings, Document };
  // No two objects of the late type bear one name among the children of a father, or at all.
  static bool DeclareUniqueNames(std::string_view lateType, NameScope scope);

  ~ZORDocumentObject() override;

  // Unique in the document, rising with age, the same after a reload.
  Id GetId() const { return id_; }
  // True after a removal or an undone creation. Such an object is still safe to call.
  bool IsRemoved() const;
  // Takes the object out of the document and the scene, with what it holds; a second call does
  // nothing. Each feature that goes then raises its deletion event. The object's own extension is
  // not asked: to delete as the user does, query LifeCycleObject.
  void RemoveFromDocument();
  // Whether the object watches the model instead of being part of it.
  virtual bool IsAnnotation() const { return false; }

  // Changes with every attribute write that changes a value, and comes back with an undo.
  ZORStamp GetStamp() const;

  // The object in whose representation this one is drawn (see VisuConnection); null for none.
  ZORDocumentObject* GetDisplayFather() const;
  void SetDisplayFather(ZORDocumentObject* father);

  // The object's own visual properties, as the scene encodes them. They do not change the stamp.
  const std::vector<int>& GetVisProperties() const;
  void SetVisProperties(const std::vector<int>& numbers);

  // The linkable part of this object with that name, such as a face. It is made on first need and
  // is the same object until the stamp changes. Empty when there is no such part.
  ZORILinkableObject_var GetSubObject(std::string_view name);

  ZORDocument* GetDocument() const override;
  ZORLink GetLink() override;
  std::string GetAlias() const override;
  void SetAlias(const std::string& alias) override;
  void DispatchModify(const ZORModifyVisProperties& change) override;
  void Redraw() override;
  void remove(int closing = 0) override;

 protected:
  ZORDocumentObject();

  // Derive the result from ZORSubObject. It must depend on nothing but this object's attributes.
  virtual ZORILinkableObject_var MakeSubObject(std::string_view name);
  // Called after the stamp changed, by a write, an undo or a redo. It must not write.
  virtual void OnStateChanged() {}
  // Called after an undo or a redo changed or brought back this object, once every object has its
  // state, older objects first. The base rebuilds the object's rep and puts it into its father's.
  virtual void OnRestored();

 private:
  friend class ZORChangeSet;
  friend class ZORContainer;
  friend class ZORDocument;
  friend class ZORDocumentReader;
  friend class ZORDocumentWriter;
  friend class ZORFeature;

  // Empty for a late type that nobody registered.
  static ZORVar<ZORDocumentObject> Instantiate(std::string_view lateType);

  const ZORObjectState& State() const { return *state_; }
  // The state to write into, once the history has recorded it.
  ZORObjectState& Edit();
  void RenewStamp();
  void DropCaches();
  // Null for an object that is not in the document.
  ZORDocumentObject* Find(Id id) const;
  // Enter the object in the lists of its father and its container, and take it out of them.
  void Enlist();
  void Delist();
  void TakeOut(std::vector<ZORVar<ZORDocumentObject>>& removed);

  ZORWeak<ZORDocument> document_;
  Id id_ = 0;
  std::unique_ptr<ZORObjectState> state_;
  // A feature's children by rank, or a container's members by id. The document owns them.
  std::map<std::int64_t, ZORFeature*> held_;
  std::map<std::string, ZORILinkableObject_var, std::less<>> subObjects_;
};
