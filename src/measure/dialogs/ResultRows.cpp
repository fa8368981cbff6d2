#include "ResultRows.h"

#include "ZORDlgMeasureTripleField.h"
#include "ZORDlgMeasureValueField.h"

RowFrames AddResultRow(ZORDialog* parent, int row, const std::string& nameSuffix) {
  const RowFrames frames{
      parent->Add<ZORDlgFrame>("LabelFrame" + nameSuffix, ZORDlgOrientation::Horizontal),
      parent->Add<ZORDlgFrame>("DataFrame" + nameSuffix, ZORDlgOrientation::Horizontal)};
  frames.label->SetCell({row, 0});
  frames.data->SetCell({row, 1});
  return frames;
}

void ResultRow::SetCaption(const ZORUnicodeString& caption) const {
  if (Exists()) caption_->SetTitle(caption);
}

void ResultRow::Show(const ZORUnicodeString& text) const {
  if (text_ != nullptr) text_->SetTitle(text);
}

void ResultRow::Show(double value) const { ShowEach({value}); }

void ResultRow::Show(const ZORMathVector& vector) const {
  if (triple_ != nullptr) triple_->SetValues(vector);
}

void ResultRow::Show(const std::optional<ZORMathPoint>& point) const {
  if (point) {
    Show(point->AsVector());
  } else {
    Clear();
  }
}

void ResultRow::ShowEach(std::initializer_list<double> values) const {
  auto field = values_.begin();
  for (const double value : values) {
    if (field != values_.end()) (*field++)->SetValue(value);
  }
}

void ResultRow::Clear() const {
  Show(ZORUnicodeString());
  for (ZORDlgMeasureValueField* field : values_) field->Clear();
  if (triple_ != nullptr) triple_->SetValues(std::nullopt);
}

void ResultRow::SetSensitivity(bool sensitive) const {
  if (Exists()) caption_->SetSensitivity(sensitive);
  for (ZORDlgMeasureValueField* field : values_) field->SetSensitivity(sensitive);
  if (triple_ != nullptr) triple_->SetSensitivity(sensitive);
}

void ResultRow::ShowNotApplicable() const {
  Clear();
  SetSensitivity(false);
}

ResultRows::ResultRows(ZORDialog* parent)
    : frame_(parent->Add<ZORDlgFrame>("ResultsFrame", ZORDlgOrientation::Vertical,
                                      ZORDlgFrameStyle::Titled)) {}

void ResultRows::Add(const RowSpec& spec, const char* fieldName) {
  const RowFrames frames = AddResultRow(frame_, Count());
  ResultRow& row = rows_[&spec];
  row.caption_ = frames.label->Add<ZORDlgLabel>(spec.caption);
  if (spec.captionKey != nullptr) row.SetCaption(frame_->GetResourceValue(spec.captionKey));
  AddData(row, frames.data, spec, fieldName != nullptr ? fieldName : spec.field);
}

void ResultRows::AddIf(bool wanted, const RowSpec& spec, const char* fieldName) {
  if (wanted) Add(spec, fieldName);
}

void ResultRows::AddData(ResultRow& row, ZORDlgFrame* data, const RowSpec& spec,
                         const char* field) {
  const auto addValue = [&](const char* magnitude, const std::string& editor,
                            const std::string& label) {
    return row.values_.emplace_back(
        data->Add<ZORDlgMeasureValueField>(magnitude, editor, label, true));
  };
  const ZORUnicodeString spacerText = data->GetResourceValue("SpacerLabel");
  switch (spec.kind) {
    case RowKind::Text:
      data->Add<ZORDlgLabel>(spec.spacer)->SetTitle(spacerText);
      row.text_ = data->Add<ZORDlgLabel>(field);
      break;
    case RowKind::Value:
      addValue(spec.magnitude, field, spec.spacer)->GetLabel()->SetTitle(spacerText);
      break;
    case RowKind::Coordinates:
      row.triple_ = data->Add<ZORDlgMeasureCoordinatesField>(field, spec.magnitude);
      break;
    case RowKind::ProjectedAngles:
      row.triple_ = data->Add<ZORDlgMeasureProjectedAnglesField>(field, spec.magnitude);
      break;
    case RowKind::PlaneEquation:
      for (const char letter : {'A', 'B', 'C', 'D'}) {
        const std::string name = std::string(field) + letter;
        addValue(letter == 'D' ? "LENGTH" : "SCALAR", name, name + "Label");
      }
      break;
  }
}

const ResultRow& ResultRows::operator[](const RowSpec& spec) const {
  static const ResultRow absent;
  const auto found = rows_.find(&spec);
  return found != rows_.end() ? found->second : absent;
}

void ResultRows::Clear(std::initializer_list<const RowSpec*> specs) const {
  for (const RowSpec* spec : specs) (*this)[*spec].Clear();
}
