#pragma once

#include <string>
#include <string_view>
#include <utility>

// The set of commands offered for one kind of document; its workbench narrows it to one task.
class ZORCmdWorkshop {
 public:
  // Owned by the host. Null for a name that `ZORApplicationFrame::SetCurrentWorkshop` never got.
  static ZORCmdWorkshop* Find(std::string_view name);

  const std::string& GetCurrentWorkbench() const { return workbench_; }
  void SetCurrentWorkbench(std::string name) { workbench_ = std::move(name); }

 private:
  std::string workbench_;
};
