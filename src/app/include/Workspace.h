#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ZORDocument.h"
#include "ZORFrmEditor.h"
#include "ZORMathVector.h"

class ZORModelProduct;

// The open document and what a user can do to it besides picking, for scripts and the window alike.
// Every change is one step of undo. What cannot be done throws a `Refusal` and changes nothing.
class Workspace : public virtual ZORBaseUnknown {
 public:
  // Dispatched when another document is shown, while the earlier one still exists.
  static constexpr std::string_view kDocumentChanged = "DocumentChanged";

  ~Workspace() override;

  // Ends the running command and closes the earlier document. Null only closes.
  void Show(const ZORDocument_var& document);
  // Null while no document is open.
  ZORFrmEditor* GetEditor() const { return editor_; }
  ZORDocument& GetDocument() const;

  // "between", "item", "arcs" or "2d"; ends the running command.
  void Start(std::string_view command);
  // Starts the measure's own command on it.
  void Edit(const ZORBaseUnknown_var& measure);

  // The rest is refused while a command runs, since its work may still be taken back.
  bool IsIdle() const;
  void Save(const std::string& path);
  // Rebuilds the measures that need it; gives the names of those that failed.
  std::vector<std::string> Update();
  // `shift` is in the father's coordinates.
  void Move(ZORModelProduct& instance, const ZORMathVector& shift);
  void SetHidden(const ZORBaseUnknown_var& object, bool hidden);
  // A measure, or a feature of the model other than its root.
  bool CanDelete(const ZORBaseUnknown_var& object) const;
  void Delete(const std::vector<ZORBaseUnknown_var>& objects);
  // The stored measures, as an exchange file. The user is told of those that the file cannot carry
  // or that are out of date.
  void Export(const std::string& path);
  // Adds the file's measures. When some are refused, the others stay and a `Refusal` names them.
  void Import(const std::string& path);
  // One measure, as an "msr:" file. The file's name tells the reader the kind of measure: it must
  // hold the word that `MeasureFileWord` gives.
  void ExportMeasure(const ZORBaseUnknown_var& measure, const std::string& path);
  void ImportMeasure(const std::string& path);
  // "MeasureBetween" or "MeasureItem"; empty for what such a file cannot carry.
  static std::string_view MeasureFileWord(const ZORBaseUnknown_var& measure);
  // Any other change, as one step of undo.
  void Change(const std::string& title, const std::function<void()>& change);

 private:
  void RequireDocument() const;
  void RequireIdle() const;

  ZORFrmEditor_var editor_;
};
