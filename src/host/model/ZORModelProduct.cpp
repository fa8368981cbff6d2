/*
 * Models the assembly tree, where a product either refers to a part or holds child products, each
 * with a position relative to its father. Positions are stored as an axis attribute and read back
 * as a transformation. SetPosition is the path for later moves: it writes, redisplays, marks
 * dependents as outdated and then dispatches the event. WritePosition alone does none of this and
 * serves for setting up new children.
 */
#include "ZORModelProduct.h"

#include <algorithm>
#include <unordered_set>

#include "ZORContainer.h"
#include "ZORDocument.h"
#include "ZOREvents.h"
#include "ZORIQEPUpdateObj.h"
#include "ZORModelPart.h"

namespace {

constexpr std::string_view kPositionAttribute = "Position";
constexpr std::string_view kPartAttribute = "Part";

using Presence = ZORDocumentObject::Presence;

// The tree reaches a part through its instances, and a path names each instance by its name.
const bool kRegistered =
    ZORDocumentObject::RegisterType<ZORModelProduct>(ZORModelProduct::kLateType) &&
    ZORDocumentObject::DeclareReference(ZORModelProduct::kLateType, kPartAttribute,
                                        ZORModelPart::kLateType, /*isTree=*/true) &&
    ZORDocumentObject::DeclarePlacement(ZORModelProduct::kLateType, kPositionAttribute,
                                        Presence::UnderAFather) &&
    ZORDocumentObject::DeclareUniqueNames(ZORModelProduct::kLateType,
                                          ZORDocumentObject::NameScope::Siblings);

void AppendDescendants(const ZORModelProduct& product, std::vector<ZORIProduct_var>& descendants) {
  for (ZORModelProduct* child : product.GetChildProducts()) {
    descendants.emplace_back(child);
    // Depth first, so a child comes before its own descendants and these before its next sibling.
    AppendDescendants(*child, descendants);
  }
}

}  // namespace

ZORBaseUnknown* ZORPrdGetRootEventDispatcher() {
  // Made on the first call and then shared, so senders and listeners meet at the same object.
  static ZORBaseUnknown dispatcher;
  return &dispatcher;
}

// Made at load, so that it never shows in a difference of live objects.
[[maybe_unused]] static const ZORBaseUnknown* const kDispatcherAtLoad =
    ZORPrdGetRootEventDispatcher();

ZORModelProduct& ZORModelProduct::AddAssembly(const std::string& name,
                                              const ZORMathTransformation& position) {
  return AddChild<ZORModelProduct>(kLateType, name,
                                   [&](ZORModelProduct& child) { child.WritePosition(position); });
}

ZORModelProduct& ZORModelProduct::AddInstance(const std::string& name, ZORModelPart& part,
                                              const ZORMathTransformation& position) {
  // Position and part are both written while the child is being made, without the redisplay and
  // moved event of SetPosition.
  return AddChild<ZORModelProduct>(kLateType, name, [&](ZORModelProduct& child) {
    child.WritePosition(position);
    child.SetSpecObject(kPartAttribute, &part);
  });
}

ZORModelPart* ZORModelProduct::GetPart() const {
  // Null for an assembly, which is how other code here tells it from an instance of a part.
  return dynamic_cast<ZORModelPart*>(GetReference(kPartAttribute));
}

std::vector<ZORModelProduct*> ZORModelProduct::GetChildProducts() const {
  return GetChildrenOfClass<ZORModelProduct>();
}

// A name may itself hold a slash, so the path is matched against the names and not cut in advance.
ZORModelProduct* ZORModelProduct::FindProduct(std::string_view path) {
  if (path.empty()) return this;
  for (ZORModelProduct* child : GetChildProducts()) {
    const std::string name = child->GetAlias();
    if (path == name) return child;
    // The slash is part of the test, so a child "Arm" does not match the path "Armature/Bolt".
    if (!path.starts_with(name + '/')) continue;
    // A failed search below one child does not end the loop. With children "A" and "A/B", the path
    // "A/B/C" is first tried as "B/C" under "A", and if that finds nothing, as "C" under "A/B".
    if (ZORModelProduct* found = child->FindProduct(path.substr(name.size() + 1))) return found;
  }
  return nullptr;
}

void ZORModelProduct::Translate(const ZORMathVector& shift) {
  // Multiplied from the left, so the shift runs along the father's axes and not along the
  // product's own turned ones.
  SetPosition(ZORMathTransformation(shift) * GetPosition());
}

ZORBaseUnknown_var ZORModelProduct::GetReferenceProduct() {
  if (ZORModelPart* part = GetPart()) return part;
  return this;
}

ZORIProduct_var ZORModelProduct::GetFatherProduct() const { return GetFatherFeature(); }

std::vector<ZORIProduct_var> ZORModelProduct::GetAllChildren() const {
  std::vector<ZORIProduct_var> descendants;
  AppendDescendants(*this, descendants);
  return descendants;
}

std::size_t ZORModelProduct::GetChildrenCount() const { return GetChildProducts().size(); }

ZORBaseUnknown_var ZORModelProduct::GetShapeRep() const { return GetPart(); }

ZORMathTransformation ZORModelProduct::GetPosition() const {
  const ZORMathAxis axis = ReadAxis(kPositionAttribute);
  // The three directions are the matrix columns, matching the columns WritePosition stores.
  return {ZORMath3x3Matrix::FromColumns(axis.first, axis.second, axis.third),
          axis.origin.AsVector()};
}

void ZORModelProduct::WritePosition(const ZORMathTransformation& position) {
  const ZORMath3x3Matrix& turn = position.GetMatrix();
  WriteAxis(kPositionAttribute,
            {ZORMathPoint(position.GetVector()), turn.Column(0), turn.Column(1), turn.Column(2)});
}

void ZORModelProduct::SetPosition(const ZORMathTransformation& position) {
  // Setting the same position again stops here, so it neither outdates dependents nor sends an
  // event.
  if (position == GetPosition()) return;
  WritePosition(position);
  // Comes after the write, so that the rebuilt rep reads the new position. Dependents are marked
  // before the event below, so its listeners already find them out of date.
  Redisplay();
  OutdateDependents();
  ::Dispatch(ZORPrdGetRootEventDispatcher(), ZORPrdMovedNotification::ClassName(), this);
}

void ZORModelProduct::OutdateDependents() {
  if (GetDocument() == nullptr) return;
  // Compares implementation objects, because the same product may be reached through different
  // interface pointers.
  std::unordered_set<const ZORBaseUnknown*> moved{GetImpl()};
  // Descendants move along with this product although their own positions stay the same, so what
  // depends on them is outdated too.
  for (const ZORIProduct_var& descendant : GetAllChildren()) moved.insert(descendant->GetImpl());
  const auto hasMoved = [&](const ZORBaseUnknown_var& product) {
    return moved.contains(product->GetImpl());
  };

  for (const ZORContainer* container : GetDocument()->GetContainers()) {
    for (const ZORIQEPUpdateObj_var dependent :
         container->ListMembers(ZORIQEPUpdateObj::ClassName())) {
      std::vector<ZORBaseUnknown_var> products;
      dependent->GetProducts(products);
      // One moved product is enough, even where the dependent's other products stayed in place.
      if (std::ranges::any_of(products, hasMoved)) dependent->SetNotUpToDate();
    }
  }
}

std::vector<ZORModelFeature*> ZORModelProduct::GetPathChildren() const {
  // An instance shows its part in place of child features; without a part the path goes on through
  // its own children.
  if (ZORModelPart* part = GetPart()) return {part};
  return GetModelChildren();
}
