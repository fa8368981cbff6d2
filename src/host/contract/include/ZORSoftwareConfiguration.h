#pragma once

#include <map>
#include <string>
#include <string_view>

#include "ZORBaseUnknown.h"

// One family of algorithms and the level that this build of it has reached.
struct ZORSoftwareModification {
  std::string_view kind;
  short level = 0;
};

// The algorithm levels that a result was computed with, so that a rebuild can repeat them.
class ZORSoftwareConfiguration : public virtual ZORBaseUnknown {
  ZOR_CLASS(ZORSoftwareConfiguration, ZORBaseUnknown)
  using Levels = std::map<std::string, short, std::less<>>;

  // A family that is already held keeps its level.
  void AddModification(const ZORSoftwareModification& modification) {
    levels_.emplace(modification.kind, modification.level);
  }
  // 0 for a family that is not held.
  short GetModificationLevel(const ZORSoftwareModification& modification) const {
    const auto found = levels_.find(modification.kind);
    return found == levels_.end() ? short{0} : found->second;
  }
  const Levels& GetLevels() const { return levels_; }

 private:
  Levels levels_;
};
using ZORSoftwareConfiguration_var = ZORVar<ZORSoftwareConfiguration>;
