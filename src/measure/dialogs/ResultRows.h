#pragma once

#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ZORDlgFrame.h"
#include "ZORMathPoint.h"

class ZORDlgMeasureTripleField;
class ZORDlgMeasureValueField;

// The two frames of one row of a panel: a caption on the left, the data on the right.
struct RowFrames {
  ZORDlgFrame* label;
  ZORDlgFrame* data;
};
RowFrames AddResultRow(ZORDialog* parent, int row, const std::string& nameSuffix = {});

enum class RowKind { Text, Value, Coordinates, ProjectedAngles, PlaneEquation };

// Describes a row, and by its address identifies it.
struct RowSpec {
  RowKind kind;
  // The names of the controls.
  const char* caption;
  const char* field;
  const char* magnitude = "LENGTH";
  // Stands before a text or a single value.
  const char* spacer = "Spacer";
  // For a caption that does not follow from its name.
  const char* captionKey = nullptr;
};

// The first row of the between and item panels.
inline constexpr RowSpec kCalculation{.kind = RowKind::Text,
                                      .caption = "ModeOfCalcRes",
                                      .field = "ModeOfCalcResID",
                                      .spacer = "SpacerModeOfCalc"};

// The rows that the item and arcs panels share.
namespace arc_rows {
inline constexpr RowSpec kLength{RowKind::Value, "LengthLabel", "Length"};
inline constexpr RowSpec kAngle{RowKind::Value, "AngleLabel", "Angle", "ANGLE"};
inline constexpr RowSpec kRadius{
    .kind = RowKind::Value, .caption = "RadLabel", .field = "Rad", .captionKey = "Radius"};
inline constexpr RowSpec kDiameter{
    .kind = RowKind::Value, .caption = "DiaLabel", .field = "Dia", .captionKey = "Diameter"};
inline constexpr RowSpec kEnd{RowKind::Coordinates, "EndLabel", "EndPt"};
inline constexpr RowSpec kCentre{RowKind::Coordinates, "CenterLabel", "CenterPt"};
}  // namespace arc_rows

// The controls of one row. A row that was not built has none, and ignores every call.
class ResultRow {
 public:
  void SetCaption(const ZORUnicodeString& caption) const;
  void Show(const ZORUnicodeString& text) const;
  void Show(double value) const;
  void Show(const ZORMathVector& vector) const;
  void Show(const std::optional<ZORMathPoint>& point) const;
  // For a row of several single values.
  void ShowEach(std::initializer_list<double> values) const;
  void Clear() const;

  bool Exists() const { return caption_ != nullptr; }
  bool IsSensitive() const { return Exists() && caption_->IsSensitive(); }
  void SetSensitivity(bool sensitive) const;
  // Empties the row and greys it out.
  void ShowNotApplicable() const;

 private:
  friend class ResultRows;

  ZORDlgLabel* caption_ = nullptr;
  ZORDlgLabel* text_ = nullptr;
  std::vector<ZORDlgMeasureValueField*> values_;
  ZORDlgMeasureTripleField* triple_ = nullptr;
};

// The frame "ResultsFrame" and its rows. The controls belong to the parent.
class ResultRows {
 public:
  explicit ResultRows(ZORDialog* parent);

  // Appends the row, its field under another name when one is given.
  void Add(const RowSpec& spec, const char* fieldName = nullptr);
  void AddIf(bool wanted, const RowSpec& spec, const char* fieldName = nullptr);
  const ResultRow& operator[](const RowSpec& spec) const;
  void Clear(std::initializer_list<const RowSpec*> specs) const;

  int Count() const { return static_cast<int>(rows_.size()); }
  ZORDlgFrame* GetFrame() const { return frame_; }

 private:
  static void AddData(ResultRow& row, ZORDlgFrame* data, const RowSpec& spec, const char* field);

  ZORDlgFrame* frame_;
  std::map<const RowSpec*, ResultRow> rows_;
};
