#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "Workspace.h"

// The measures that an action is entitled to remove.
enum class MayRemove {
  // The newest one of the running command, which the user has not chosen to keep.
  Unkept,
  // Those of the running command: Cancel, and an undo within it.
  CommandsOwn,
  // Delete, an undo between commands, and a change of document.
  Any,
};

// What must hold after every action of a user. A breach throws a `std::logic_error`.
class WorkspaceAudit {
 public:
  explicit WorkspaceAudit(const Workspace& workspace) : workspace_(workspace) {}

  // The frame must hold the messages of this action alone.
  void CheckAfter(MayRemove entitled);

 private:
  using Ids = std::set<std::uint32_t>;

  void CheckKeptMeasures(MayRemove entitled);
  void CheckValues();
  void CheckPanel();
  void CheckNothingIsLeftOver() const;

  const Workspace& workspace_;
  // The measures from before the running command, and those that it has kept since.
  Ids earlier_;
  Ids kept_;
  std::uint32_t newest_ = 0;
  bool hasOtherAxis_ = false;
  // The last text of each of the panel's length fields.
  std::map<std::string, std::string> shown_;
  ZORWeak<ZORDocument> checkedDocument_;
  std::uint64_t checkedRevision_ = 0;
};

// The names, states and published values of all measures, a line for each.
std::string DescribeMeasures(const ZORDocument& document);
