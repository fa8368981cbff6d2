#pragma once

// Small steps that the measure's extensions have in common.

#include <optional>
#include <string_view>
#include <vector>

#include "ZORDocumentInterfaces.h"
#include "ZORISiMeasure.h"
#include "ZORPathElement.h"

inline constexpr std::string_view kProductLateType = "ASMPRODUCT";

// Writes the entry line of an operation to the trace, and its exit line when the scope is left.
class [[nodiscard]] TracedOperation {
 public:
  explicit TracedOperation(const char* operation, std::optional<int> side = {});
  TracedOperation(const TracedOperation&) = delete;
  TracedOperation& operator=(const TracedOperation&) = delete;
  ~TracedOperation();

 private:
  void Write(const char* prefix) const;

  const char* operation_;
  std::optional<int> side_;
};

// Has the object's node in the tree drawn again, if it has one.
void SendRedrawEvent(ZORBaseUnknown* object);

// The object itself when it is a container, else the container of the feature that it is.
ZORIContainer_var ContainerOf(ZORBaseUnknown* object);
bool IsInPartDocument(ZORBaseUnknown* object);

// The products below `product`, or the product itself when it has none; nothing for a non-product.
std::vector<ZORBaseUnknown_var> ChildrenOrItself(ZORBaseUnknown* product);

// The command that made the measure, as its first dimension tells; none without dimensions.
std::optional<ZORKelMeasureCmdType> CommandKindOf(ZORISiMeasure* measure);
// Empty when the selection is empty or no longer resolves.
ZORPathElement_var SelectionOf(ZORISiMeasure* measure, int side);

// Deletes the dimension as the host would; an empty handle is ignored.
void RemoveDimension(const ZORISiDimension_var& dimension);
// From the last to the first.
void RemoveAllDimensions(ZORISiMeasure& measure);
