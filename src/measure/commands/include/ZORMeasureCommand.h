#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ZORIDimensionOwner.h"
#include "ZORISiMeasure.h"
#include "ZORStateCommand.h"
#include "ZORViewer.h"

// The commands of one kind that have started and not yet ended.
struct CommandTally {
  int count = 0;
  // The one that started last; null when the count is 0.
  ZORCommand* current = nullptr;

  // Gives the command's number.
  int Enter(ZORCommand* command) {
    current = command;
    return ++count;
  }
  void Leave() {
    if (--count == 0) current = nullptr;
  }
};

// A command that stores its results as measures: what between, item and arcs have in common.
class ZORMeasureCommand : public ZORStateCommand, public ZORIDimensionOwner {
 protected:
  explicit ZORMeasureCommand(std::string name);

  // The start checks. A constructor runs them before it changes anything, so that a refusal has
  // nothing to restore; after `Refuse` it returns at once.
  void Refuse();
  bool IsRefused() const { return refused_; }
  // False without an editor.
  bool HasDocument() const { return GetEditor() != nullptr; }
  bool IsDocumentA(std::string_view type) const;
  bool IsProductActiveInAnalysis() const;
  bool Has3DViewer() const { return Query<ZOR3DViewer>(viewer_) != nullptr; }
  // Loads what the document needs to hold measures.
  void PrepareDocument() const;

  // Calls `show` whenever the agent gets a value in that state, by hovering too. Nothing fires.
  void AddFeedback(ZORDialogState* state, ZORDialogAgent* agent, std::function<void()> show);

  // The dimension's visualisation calls this command from now on. Empty handles are ignored.
  void Own(const ZORISiDimension_var& dimension);
  void Disown(const ZORISiDimension_var& dimension);
  // For the end: also frees the dimensions that an undo made the command forget.
  void DisownAll();

  // Deletes the measure, also from the result that it belongs to. One that is empty, or no longer
  // in the document, is skipped.
  static void RemoveMeasureFromResult(const ZORISiMeasure_var& measure);

  // The editor's; they outlive it, for a command that ends because its editor closes.
  ZORVar<ZORXSO> highlightSet_;
  ZORVar<ZORXSO> preselectionSet_;
  ZORViewer_var viewer_;

 private:
  std::vector<ZORISiDimension_var> owned_;
  bool refused_ = false;
};

// The text of a key; empty for an unknown one.
ZORUnicodeString CatalogText(std::string_view catalog, std::string_view key);
// Shows a message under the catalog's title "Information".
void Inform(std::string_view catalog, std::string_view key);

// The catalogs of the commands' prompts and messages.
inline constexpr char kBetweenCatalog[] = "ZORDlgMeasureBtwnDialog";
inline constexpr char kItemCatalog[] = "ZORDlgMeasureEdgeDialog";
inline constexpr char kArcsCatalog[] = "ZORDlgMeasureArcsDialog";
inline constexpr char k2DCatalog[] = "ZORDlgMeasure2DDialog";
