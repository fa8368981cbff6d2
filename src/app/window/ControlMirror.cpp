/*
 * Shows the toolkit's dialog controls as Qt widgets, with one mirror for each control. State flows
 * one way through `Refresh`, which copies the control's common properties and then its content
 * into the widget. A user's input goes the other way, through slots that operate the control and
 * leave the widget to be brought up to date by a later refresh. Groups mirror their children
 * recursively and lay them out again only when the controls or their cells have changed. The
 * control and its widget may end at different times, so both the slots and `Refresh` check that
 * what they need still exists.
 */
#include "ControlMirror.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QValidator>
#include <algorithm>
#include <vector>

#include "Icons.h"
#include "UserAction.h"
#include "ZORDlgButtons.h"
#include "ZORDlgEditor.h"
#include "ZORDlgFrame.h"
#include "ZORDlgLists.h"

namespace {

constexpr int kSpacing = 4;
constexpr int kTextPadding = 12;

QString ToQt(const ZORUnicodeString& text) { return QString::fromStdString(text); }

// A slot that operates the control as the user, for as long as the control exists.
template <class Control, class Operation>
auto Operating(Control& control, Operation operation) {
  // Holds the control weakly, since the widget can outlast it by a while; a signal that comes late
  // then does nothing. The widgets that some operations capture are the senders themselves, so
  // they exist whenever the slot runs.
  return [weak = ZORWeak<Control>(&control), operation] {
    if (weak) PerformUserAction([&] { operation(*weak.Get()); });
  };
}

QStringList LinesOf(const ZORDlgList& list) {
  QStringList lines;
  for (const ZORUnicodeString& line : list.GetLines()) lines << ToQt(line);
  return lines;
}

// Gives a mirror its control and its widget by their own types.
template <class Control, class QtWidget>
class MirrorOf : public ControlMirror {
 protected:
  MirrorOf(Control& control, QtWidget* widget) : ControlMirror(control, widget), view_(*widget) {}
  virtual void Show(Control& control) = 0;

  QtWidget& view_;

 private:
  // The cast holds because the constructor accepts only a `Control` and the base hands back that
  // same object.
  void RefreshContent(ZORDialog& control) final { Show(static_cast<Control&>(control)); }
};

class LabelMirror : public MirrorOf<ZORDialog, QLabel> {
 public:
  explicit LabelMirror(ZORDialog& label) : MirrorOf(label, new QLabel) {
    // Otherwise Qt would guess the format, and a title that looks like markup would be rendered
    // instead of shown as written.
    view_.setTextFormat(Qt::PlainText);
  }
  // A pictured label is no caption, so `AlignCaptions` does not widen it. The answer is that of
  // the last refresh, since `icon_` is set there.
  QWidget* LeadingCaption() const override { return icon_.empty() ? &view_ : nullptr; }

 private:
  void Show(ZORDialog& label) override {
    const std::string& icon = label.GetIconName();
    if (icon.empty()) {
      view_.setText(ToQt(label.GetTitle()));
    } else if (icon != icon_) {
      // Loaded only when the name changes. A label that loses its icon gets its title back through
      // the branch above, as a QLabel holds either a text or a picture.
      view_.setPixmap(IconNamed(icon).pixmap(NaturalIconSize(icon)));
    }
    icon_ = icon;
    // Even an empty label would push what follows it out of its column.
    view_.setHidden(icon.empty() && view_.text().isEmpty());
  }

  std::string icon_;
};

class SeparatorMirror : public MirrorOf<ZORDlgSeparator, QFrame> {
 public:
  explicit SeparatorMirror(ZORDlgSeparator& separator) : MirrorOf(separator, new QFrame) {}

 private:
  void Show(ZORDlgSeparator& separator) override {
    const bool vertical = separator.GetDirection() == ZORDlgOrientation::Vertical;
    view_.setFrameShape(vertical ? QFrame::VLine : QFrame::HLine);
    view_.setFrameShadow(QFrame::Sunken);
  }
};

class PushMirror : public MirrorOf<ZORDlgPushButton, QPushButton> {
 public:
  explicit PushMirror(ZORDlgPushButton& button) : MirrorOf(button, new QPushButton) {
    QObject::connect(&view_, &QPushButton::clicked, Operating(button, [](auto& b) { b.Press(); }));
  }

 private:
  void Show(ZORDlgPushButton& button) override { view_.setText(ToQt(button.GetTitle())); }
};

class CheckMirror : public MirrorOf<ZORDlgCheckButton, QAbstractButton> {
 public:
  // The widget is made before the mirror itself exists, which is why `MakeButton` is static.
  explicit CheckMirror(ZORDlgCheckButton& button) : MirrorOf(button, MakeButton(button)) {
    // A QToolButton cannot be checked unless told so.
    view_.setCheckable(true);
    // The toolkit decides which radio button is checked.
    view_.setAutoExclusive(false);
    // `clicked` is sent for the user's clicks and not for `setChecked`, so a refresh never comes
    // back as an action. A click on a radio button means "on" even when it is on already: Qt
    // unchecks it, the control gets `Check(true)`, and the next `Show` checks it again. A check
    // button turns the control's own state over.
    const bool radio = button.GetKind() == ZORDlgKind::RadioButton;
    QObject::connect(&view_, &QAbstractButton::clicked,
                     Operating(button, [radio](auto& b) { b.Check(radio || !b.IsChecked()); }));
  }

 private:
  static QAbstractButton* MakeButton(const ZORDlgCheckButton& button) {
    // The icon is asked for first, so a pictured button is a QToolButton whether it is a check or
    // a radio button.
    if (const std::string& icon = button.GetIconName(); !icon.empty()) {
      auto* pictured = new QToolButton;
      pictured->setIcon(IconNamed(icon));
      pictured->setIconSize(NaturalIconSize(icon));
      return pictured;
    }
    if (button.GetKind() == ZORDlgKind::RadioButton) return new QRadioButton;
    return new QCheckBox;
  }

  void Show(ZORDlgCheckButton& button) override {
    view_.setText(ToQt(button.GetTitle()));
    view_.setChecked(button.IsChecked());
  }
};

class ComboMirror : public MirrorOf<ZORDlgList, QComboBox> {
 public:
  explicit ComboMirror(ZORDlgList& combo) : MirrorOf(combo, new QComboBox) {
    view_.setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // `activated` comes from the user's choice alone, so refilling the box in `Show` does not
    // choose anything in the control.
    QObject::connect(&view_, &QComboBox::activated,
                     Operating(combo, [box = &view_](auto& c) { c.Choose(box->currentIndex()); }));
  }

 private:
  void Show(ZORDlgList& combo) override {
    // `clear` also drops the current item, so the lines are refilled only when they differ from
    // those shown last.
    if (const QStringList lines = LinesOf(combo); lines != lines_) {
      lines_ = lines;
      view_.clear();
      view_.addItems(lines);
    }
    // Follows the refill, since an index can only be selected once its item exists.
    view_.setCurrentIndex(combo.GetSelect());
  }

  QStringList lines_;
};

class ListMirror : public MirrorOf<ZORDlgList, QListWidget> {
 public:
  explicit ListMirror(ZORDlgList& list) : MirrorOf(list, new QListWidget) {
    // Scroll bars are not needed, as `Show` makes the list tall enough for all of its rows.
    view_.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view_.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view_.setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    QObject::connect(&view_, &QListWidget::clicked,
                     Operating(list, [box = &view_](auto& l) { l.Choose(box->currentRow()); }));
  }

 private:
  void Show(ZORDlgList& list) override {
    // Rows are added or removed at the end and then given their texts: from five rows to three,
    // the last two go and the first three are rewritten. The remaining items are kept.
    const QStringList lines = LinesOf(list);
    while (view_.count() > lines.size()) delete view_.item(view_.count() - 1);
    while (view_.count() < lines.size()) view_.addItem(QString());
    for (int row = 0; row < lines.size(); ++row) view_.item(row)->setText(lines[row]);
    view_.setCurrentRow(list.GetSelect());
    // An empty list keeps the height of one row. With a font 16 pixels high, three rows give 3 *
    // 16 + 4 = 52 pixels and none gives 20.
    view_.setFixedHeight(std::max(view_.count(), 1) * view_.fontMetrics().height() + kSpacing);
    view_.setMinimumWidth(view_.fontMetrics().averageCharWidth() * list.GetVisibleTextWidth());
  }
};

// An entry that the editor would refuse stays in the field, unfinished, for the user to correct.
class EntryValidator : public QValidator {
 public:
  EntryValidator(ZORDlgEditor& editor, QObject* parent) : QValidator(parent), editor_(&editor) {}
  State validate(QString& text, int& /*position*/) const override {
    // `Intermediate` lets the user go on typing, where `Invalid` would make the field reject the
    // keystroke. Qt sends no `editingFinished` for such a text, so it is not committed. Once the
    // editor is gone, any text passes.
    return !editor_ || editor_->Takes(text.toStdString()) ? Acceptable : Intermediate;
  }

 private:
  ZORWeak<ZORDlgEditor> editor_;
};

class EditorMirror : public MirrorOf<ZORDlgEditor, QLineEdit> {
 public:
  explicit EditorMirror(ZORDlgEditor& editor) : MirrorOf(editor, new QLineEdit) {
    view_.setReadOnly(editor.IsReadOnly());
    view_.setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    // The field is the validator's parent and deletes it.
    view_.setValidator(new EntryValidator(editor, &view_));
    QObject::connect(&view_, &QLineEdit::textChanged, [line = &view_] {
      line->setStyleSheet(line->hasAcceptableInput() ? "" : "QLineEdit { color: red }");
    });
    const auto commit =
        Operating(editor, [line = &view_](auto& e) { e.Type(line->text().toStdString()); });
    // This signal comes on Return and again when the focus leaves, so a text that is not modified
    // is not committed twice. The mark is cleared before the commit, because `Show` leaves a
    // modified field alone and would not put in the value that the editor made of the entry.
    QObject::connect(&view_, &QLineEdit::editingFinished, [commit, line = &view_] {
      if (!line->isModified()) return;
      line->setModified(false);
      commit();
    });
  }

 private:
  void Show(ZORDlgEditor& editor) override {
    // A value must never be cut off: its unit or its last digits would be lost unseen.
    const QString text = ToQt(editor.GetText());
    const QFontMetrics font = view_.fontMetrics();
    // The wider of the text and the width that the editor asks for, plus the padding: a text of 85
    // pixels against 10 characters of 7 gives 12 + 85 = 97.
    view_.setMinimumWidth(kTextPadding +
                          std::max(font.horizontalAdvance(text),
                                   font.averageCharWidth() * editor.GetVisibleTextWidth()));
    // What the user is typing is neither replaced nor selected anew; only the width above still
    // follows the editor.
    if (view_.isModified()) return;
    // `setText` moves the cursor to the end and drops the selection, so an equal text is left as
    // it is.
    if (view_.text() != text) view_.setText(text);
    // Applied only when the editor's selection changes, so that a refresh does not undo one that
    // the user made. The editor counts characters from 1 and includes the last, while Qt takes a
    // start from 0 and a length: 2 to 4 becomes start 1, length 3.
    if (selection_ != editor.GetSelection()) {
      selection_ = editor.GetSelection();
      if (selection_)
        view_.setSelection(selection_->first - 1, selection_->last - selection_->first + 1);
    }
  }

  std::optional<ZORDlgEditor::Selection> selection_;
};

Qt::Alignment ToQt(ZORDlgAlignment alignment) {
  switch (alignment) {
    case ZORDlgAlignment::Left:
      return Qt::AlignLeft;
    case ZORDlgAlignment::Center:
      return Qt::AlignHCenter;
    case ZORDlgAlignment::Right:
      return Qt::AlignRight;
    case ZORDlgAlignment::Fill:
      // Qt has no flag for this: an item without an alignment fills its cell.
      break;
  }
  return {};
}

class GroupMirror : public MirrorOf<ZORDialog, QWidget> {
 public:
  explicit GroupMirror(ZORDialog& group)
      : MirrorOf(group, IsTitled(group) ? new QGroupBox : new QWidget) {}
  // A group whose children all stand in row 0 passes on the caption of its first child, through
  // nested groups too. The test for children is needed because `all_of` holds for an empty group
  // as well.
  QWidget* LeadingCaption() const override {
    const bool isRow =
        std::ranges::all_of(children_, [](auto& child) { return child.cell.row == 0; });
    return isRow && !children_.empty() ? children_.front().mirror->LeadingCaption() : nullptr;
  }

 private:
  struct Child {
    std::unique_ptr<ControlMirror> mirror;
    ZORDlgCell cell;
  };

  static bool IsTitled(ZORDialog& group) {
    const auto* frame = group.As<ZORDlgFrame>();
    return frame != nullptr && frame->GetStyle() == ZORDlgFrameStyle::Titled;
  }

  void Show(ZORDialog& group) override {
    auto* box = qobject_cast<QGroupBox*>(&view_);
    if (box != nullptr) box->setTitle(ToQt(group.GetTitle()));

    const auto layout = group.GetLayout();
    // Compares controls and cells in order; a different number of children also counts as a
    // change.
    const bool unchanged =
        std::equal(children_.begin(), children_.end(), layout.begin(), layout.end(),
                   [](const Child& child, const ZORDialog::Placement& place) {
                     return child.mirror->Shows(place.control) && child.cell == place.cell;
                   });
    if (!unchanged) LayOut(layout, box != nullptr ? kSpacing : 0);
    // Must follow `LayOut`, which shows the widgets, so that an empty label can hide itself again,
    // and precede `AlignCaptions`, which measures the texts set here.
    for (const Child& child : children_) child.mirror->Refresh();
    AlignCaptions();
  }

  // Rows are frames of their own, but their values should start in one column.
  void AlignCaptions() {
    std::vector<QWidget*> captions;
    int widest = 0;
    for (const Child& child : children_) {
      QWidget* caption = child.cell.column == 0 ? child.mirror->LeadingCaption() : nullptr;
      // A label that is itself a child stands in this grid's column and is aligned already; only
      // captions inside nested rows need it. Captions 40 and 65 pixels wide both get a minimum of
      // 65.
      if (caption == nullptr || caption == child.mirror->Widget()) continue;
      captions.push_back(caption);
      widest = std::max(widest, caption->sizeHint().width());
    }
    for (QWidget* caption : captions) caption->setMinimumWidth(widest);
  }

  // Widgets whose controls stay are kept, with their focus and what the user has typed.
  std::unique_ptr<ControlMirror> TakeMirrorOf(ZORDialog& control) {
    for (Child& child : children_) {
      // A mirror that is taken leaves a null behind in `children_`, so later searches must check
      // for it.
      if (child.mirror && child.mirror->Shows(&control)) return std::move(child.mirror);
    }
    return For(control);
  }

  void LayOut(const std::vector<ZORDialog::Placement>& layout, int margin) {
    // A widget takes no second layout while it has one. Deleting the layout leaves the widgets in
    // place.
    delete view_.layout();
    auto* grid = new QGridLayout(&view_);
    grid->setContentsMargins(margin, margin, margin, margin);
    grid->setSpacing(kSpacing);

    // Filled apart from `children_`, which `TakeMirrorOf` still searches. The assignment at the
    // end destroys the mirrors left there, those whose controls are no longer in the layout.
    std::vector<Child> placed;
    bool stretches = false;
    for (const auto& [control, cell] : layout) {
      placed.push_back({TakeMirrorOf(*control), cell});
      QWidget* widget = placed.back().mirror->Widget();
      grid->addWidget(widget, cell.row, cell.column, cell.rowSpan, cell.columnSpan,
                      ToQt(cell.alignment));
      if (TakesSpareWidth(*control)) {
        // The stretch goes to the last column that the widget covers: from column 1 over two
        // columns, that is column 2.
        grid->setColumnStretch(cell.column + cell.columnSpan - 1, 1);
        stretches = true;
      }
      // A widget added to a parent that is already visible stays hidden until it is shown.
      widget->show();
    }
    // Spare room goes to the fields, else to the last column, and below the last of several rows.
    if (!stretches) grid->setColumnStretch(grid->columnCount() - 1, 1);
    if (grid->rowCount() > 1) grid->setAlignment(Qt::AlignTop);
    children_ = std::move(placed);
  }

  static bool TakesSpareWidth(ZORDialog& control) {
    if (control.As<ZORDlgEditor>() != nullptr || control.As<ZORDlgList>() != nullptr) return true;
    // A group wants spare width as soon as an editor or a list stands anywhere below it.
    const auto children = control.GetChildren();
    return std::any_of(children.begin(), children.end(),
                       [](ZORDialog* child) { return TakesSpareWidth(*child); });
  }

  std::vector<Child> children_;
};

}  // namespace

// The kind alone decides the type that the control is cast to, so a kind must stand with the
// mirror of its own class. Kinds without a widget of their own are shown as groups of their
// children. The new widget has no parent until a layout takes it in, and no content until the
// first refresh.
std::unique_ptr<ControlMirror> ControlMirror::For(ZORDialog& control) {
  switch (control.GetKind()) {
    case ZORDlgKind::Label:
      return std::make_unique<LabelMirror>(control);
    case ZORDlgKind::Separator:
      return std::make_unique<SeparatorMirror>(static_cast<ZORDlgSeparator&>(control));
    case ZORDlgKind::PushButton:
    case ZORDlgKind::PushItem:
      return std::make_unique<PushMirror>(static_cast<ZORDlgPushButton&>(control));
    case ZORDlgKind::CheckButton:
    case ZORDlgKind::RadioButton:
      return std::make_unique<CheckMirror>(static_cast<ZORDlgCheckButton&>(control));
    case ZORDlgKind::Combo:
      return std::make_unique<ComboMirror>(static_cast<ZORDlgList&>(control));
    case ZORDlgKind::SelectorList:
      return std::make_unique<ListMirror>(static_cast<ZORDlgList&>(control));
    case ZORDlgKind::Editor:
      return std::make_unique<EditorMirror>(static_cast<ZORDlgEditor&>(control));
    case ZORDlgKind::Window:
    case ZORDlgKind::Dialog:
    case ZORDlgKind::Frame:
    case ZORDlgKind::ContextualMenu:
      break;
  }
  return std::make_unique<GroupMirror>(control);
}

ControlMirror::ControlMirror(ZORDialog& control, QWidget* widget)
    : control_(&control), widget_(widget) {
  widget->setObjectName(ToQt(control.GetName()));
}

ControlMirror::~ControlMirror() {
  if (!widget_) return;
  // Hiding takes the focus away, which an editor would answer with a signal.
  widget_->blockSignals(true);
  // The widget lives on until the event loop deletes it; without its name, a search by name cannot
  // find it in place of a successor.
  widget_->setObjectName({});
  widget_->hide();
  // Not deleted at once, since the mirror may be destroyed in the middle of a signal from this
  // very widget, as when a button closes its own dialog.
  widget_->deleteLater();
}

void ControlMirror::Refresh() {
  if (!control_ || !widget_) return;
  widget_->setEnabled(control_->IsSensitive());
  widget_->setToolTip(ToQt(control_->GetTooltip()));
  RefreshContent(*control_.Get());
}
