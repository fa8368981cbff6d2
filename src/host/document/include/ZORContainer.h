/*
 * Declares the object that groups a document's features, with the late types of three such
 * containers. Through its interfaces, callers can list and delete members or make further
 * containers and dimensions without knowing this class.
 */
#pragma once

#include <string_view>
#include <vector>

#include "ZORDocumentObject.h"
#include "ZORParameters.h"

class ZORFeature;

inline constexpr std::string_view kMeasureContainerType = "contmeasure";
// The root container of a part has this type; other documents get kProductContainerType.
inline constexpr std::string_view kPartContainerType = "ZORPrtCont";
inline constexpr std::string_view kProductContainerType = "ZORProdCont";

// Holds features; it is no feature itself. Removing it removes them.
class ZORContainer : public ZORDocumentObject,
                     public ZORIContainer,
                     public ZORICutAndPastable,
                     public ZORIFactoryOfContainers,
                     public ZORIRhuParmFactory {
  ZOR_CLASS(ZORContainer, ZORDocumentObject)

  // Oldest first.
  std::vector<ZORFeature*> GetMembers() const;

  // The members that are drawn directly in this container.
  std::vector<ZORVar<ZORFeature>> GetDisplayedMembers() const;

  bool IsAnnotation() const override { return true; }
  std::vector<ZORBaseUnknown_var> ListMembers(std::string_view interfaceName) const override;
  std::vector<ZORBaseUnknown_var> BoundaryExtract(
      const std::vector<ZORBaseUnknown_var>& objects) const override;
  void Remove(const std::vector<ZORBaseUnknown_var>& objects) override;
  // Keep the returned handle: a container of temporary geometry lives no longer than it does.
  ZORIContainer_var CreateContainer(std::string_view lateType) override;
  // `baseValue` is in base units, not in the displayed one: a length of 25 mm is passed as 0.025.
  ZORIRhuParm_var CreateDimension(const ZORIRhuMagnitude_var& magnitude, const std::string& name,
                                  double baseValue) override;
};
