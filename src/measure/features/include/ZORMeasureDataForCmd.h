#pragma once

#include <vector>

#include "ZORBaseUnknown.h"
#include "ZORISiMeasure.h"

class ZORISpecObject;

// The start data of a measure command, given to its header as the argument. It belongs to its
// maker: the command copies what it needs while it is constructed.
class ZORMeasureDataForCmd : public ZORBaseUnknown {
 public:
  static constexpr int kNormalStyle = 0;
  // Fewer input types; no keep, geometry creation, customisation, marks or label dragging.
  static constexpr int kRestrictedStyle = 1;

  // Edits that measure.
  explicit ZORMeasureDataForCmd(const ZORISiMeasure_var& measure);
  // Carries on with the measures of the command that the user switched from.
  explicit ZORMeasureDataForCmd(const std::vector<ZORVar<ZORISpecObject>>& measures);
  // Runs in that style.
  explicit ZORMeasureDataForCmd(int style);
  ZORMeasureDataForCmd(const ZORMeasureDataForCmd& other);
  ZORMeasureDataForCmd& operator=(const ZORMeasureDataForCmd& other);
  ~ZORMeasureDataForCmd() override;

  int GetStyle() const;
  void SetStyle(int style);
  int IsUseForEdit() const;
  int IsUseForSwitch() const;

  // Empty but for a switch.
  const std::vector<ZORVar<ZORISpecObject>>& GetMeasures() const { return measures_; }
  // Empty but for an edit.
  const ZORISiMeasure_var& GetMeasure() const { return measure_; }

 private:
  std::vector<ZORVar<ZORISpecObject>> measures_;
  ZORISiMeasure_var measure_;
  int style_ = kNormalStyle;
  int useForEdit_ = 0;
  int useForSwitch_ = 0;
};
