#include "ZORUndoHistory.h"

#include <utility>

#include "ZORChangeSet.h"
#include "ZORDocument.h"
#include "ZORDocumentContents.h"
#include "ZORError.h"
#include "ZORScope.h"

namespace {

bool undoBlocked = false;

struct Step {
  std::string title;
  ZORUndoActions actions;
  ZORChangeSet changes;
};

bool HasAny(const ZORUndoActions& actions) {
  return actions.beforeUndo || actions.afterUndo || actions.beforeRedo || actions.afterRedo;
}

void Run(const std::function<void()>& action) {
  if (action) action();
}

}  // namespace

// The steps of the document itself, or of one open group. Changes are listed from old to new.
struct ZORUndoHistory::Timeline {
  // Changes older than every step; only a group keeps them.
  ZORChangeSet beforeSteps;
  std::vector<Step> done;
  // Changes made outside a transaction since the last step, undo or redo.
  ZORChangeSet loose;
  std::vector<ZORChangeSet> transactions;
  std::vector<Step> undone;
  // The document's revision when the group began.
  std::uint64_t firstRevision = 0;

  ZORChangeSet& Recording() { return transactions.empty() ? loose : transactions.back(); }

  ZORChangeSet TakeAllChanges() {
    ZORChangeSet all = std::move(beforeSteps);
    for (Step& step : done) all.Absorb(step.changes);
    all.Absorb(loose);
    for (ZORChangeSet& transaction : transactions) all.Absorb(transaction);
    return all;
  }
};

ZORUndoHistory::ZORUndoHistory(ZORDocument& document) : document_(document), timelines_(1) {}

ZORUndoHistory::~ZORUndoHistory() = default;

void ZORUndoHistory::Record(ZORDocumentObject& object) {
  timelines_.back().Recording().Record(object);
}

void ZORUndoHistory::Begin() { timelines_.back().transactions.emplace_back(); }

bool ZORUndoHistory::IsInTransaction() const { return !timelines_.back().transactions.empty(); }

ZORChangeSet ZORUndoHistory::EndTransaction() {
  if (!IsInTransaction()) return {};
  std::vector<ZORChangeSet>& transactions = timelines_.back().transactions;
  ZORChangeSet changes = std::move(transactions.back());
  transactions.pop_back();
  return changes;
}

void ZORUndoHistory::Commit(const std::string& title, ZORUndoActions actions) {
  if (IsInTransaction()) AddStep(title, std::move(actions), EndTransaction());
}

void ZORUndoHistory::Abort() {
  ZORChangeSet changes = EndTransaction();
  Replay(changes);
}

void ZORUndoHistory::AddStep(const std::string& title, ZORUndoActions actions,
                             ZORChangeSet changes) {
  Timeline& timeline = timelines_.back();
  if (IsInTransaction()) {
    timeline.transactions.back().Absorb(changes);
  } else if (replaying_) {
    // What a listener does about an undo must not end what can be redone.
    timeline.loose.Absorb(changes);
  } else if (!changes.IsEmpty() || HasAny(actions)) {
    AppendStep(timeline, title, std::move(actions), std::move(changes));
  }
}

void ZORUndoHistory::AppendStep(Timeline& timeline, const std::string& title,
                                ZORUndoActions actions, ZORChangeSet changes) {
  (timeline.done.empty() ? timeline.beforeSteps : timeline.done.back().changes)
      .Absorb(timeline.loose);
  if (&timeline == &timelines_.front()) timeline.beforeSteps = {};
  timeline.undone.clear();
  timeline.done.push_back({title, std::move(actions), std::move(changes)});
}

void ZORUndoHistory::BeginGroup() {
  timelines_.emplace_back().firstRevision = document_.GetRevision();
}

ZORChangeSet ZORUndoHistory::CloseGroup() {
  if (timelines_.size() == 1) return {};
  ZORChangeSet changes = timelines_.back().TakeAllChanges();
  timelines_.pop_back();
  return changes;
}

void ZORUndoHistory::EndGroup(const std::string& title, ZORUndoActions actions) {
  ZORChangeSet changes = CloseGroup();
  if (!changes.IsEmpty()) AddStep(title, std::move(actions), std::move(changes));
}

void ZORUndoHistory::RollBackGroup() {
  if (timelines_.size() == 1) return;
  const bool returnsToSaved = timelines_.back().firstRevision == document_.contents_->savedRevision;
  ZORChangeSet changes = CloseGroup();
  Replay(changes);
  if (returnsToSaved) document_.MarkUnmodified();
}

bool ZORUndoHistory::IsIdle() const { return !undoBlocked && !replaying_ && !IsInTransaction(); }

bool ZORUndoHistory::CanUndo() const { return IsIdle() && !timelines_.back().done.empty(); }

bool ZORUndoHistory::CanRedo() const { return IsIdle() && !timelines_.back().undone.empty(); }

bool ZORUndoHistory::Undo() {
  if (!CanUndo()) return false;
  const ScopedValue replaying(replaying_, true);
  const ZORUndoActions actions = timelines_.back().done.back().actions;
  if (!timelines_.back().undone.empty()) DropLooseChanges();
  Run(actions.beforeUndo);
  MoveStep(Direction::Back);
  Run(actions.afterUndo);
  return true;
}

bool ZORUndoHistory::Redo() {
  if (!CanRedo()) return false;
  const ScopedValue replaying(replaying_, true);
  const ZORUndoActions actions = timelines_.back().undone.back().actions;
  DropLooseChanges();
  Run(actions.beforeRedo);
  MoveStep(Direction::Forward);
  Run(actions.afterRedo);
  return true;
}

// The steps to redo were recorded without the loose changes, so those cannot stay. Nor may a
// step to redo take them in: they were made before it, and undoing it again would keep them while
// older steps are undone, which they may not fit.
void ZORUndoHistory::DropLooseChanges() {
  ZORChangeSet loose = std::exchange(timelines_.back().loose, {});
  Replay(loose);
}

void ZORUndoHistory::MoveStep(Direction direction) {
  const auto from = direction == Direction::Back ? &Timeline::done : &Timeline::undone;
  const auto to = direction == Direction::Back ? &Timeline::undone : &Timeline::done;
  // An action may have ended the group that held the step.
  if ((timelines_.back().*from).empty()) return;
  Step step = std::move((timelines_.back().*from).back());
  (timelines_.back().*from).pop_back();
  step.changes.Absorb(timelines_.back().loose);
  Replay(step.changes);
  (timelines_.back().*to).push_back(std::move(step));
}

void ZORUndoHistory::Replay(ZORChangeSet& changes) {
  if (changes.IsEmpty()) return;
  const ScopedValue replaying(replaying_, true);
  // What listeners write before the exchange is taken back with the rest.
  Begin();
  changes.AnnounceDepartures();
  ZORChangeSet written = EndTransaction();
  changes.Absorb(written);
  changes.Exchange(document_);
  changes.AnnounceArrivals(document_);
}

std::string ZORUndoHistory::GetUndoTitle() const {
  const std::vector<Step>& steps = timelines_.back().done;
  return steps.empty() ? std::string() : steps.back().title;
}

void ZORUndoHistory::SetBlocked(bool blocked) { undoBlocked = blocked; }

bool ZORUndoHistory::IsBlocked() { return undoBlocked; }

void ZORUndoHistory::Clear() {
  timelines_.clear();
  timelines_.emplace_back();
}

ZORTransaction::ZORTransaction(ZORDocument& document, std::string title)
    : history_(&document.GetHistory()), title_(std::move(title)) {
  history_->Begin();
}

ZORTransaction::~ZORTransaction() {
  if (history_) history_->Abort();
}

void ZORTransaction::Commit(ZORUndoActions actions) {
  if (history_) std::exchange(history_, nullptr)->Commit(title_, std::move(actions));
}

ZORSideWork::ZORSideWork(ZORDocument& document, std::string title)
    : document_(&document), title_(std::move(title)), changes_(std::make_unique<ZORChangeSet>()) {}

ZORSideWork::~ZORSideWork() {
  if (!document_ || changes_->IsEmpty()) return;
  ZORUndoHistory& history = document_->GetHistory();
  history.AppendStep(history.timelines_.front(), title_, {}, std::move(*changes_));
}

bool ZORSideWork::Do(const std::function<void()>& piece) {
  if (!document_) return false;
  ZORUndoHistory& history = document_->GetHistory();
  history.Begin();
  if (!Attempt(piece)) {
    history.Abort();
    return false;
  }
  ZORChangeSet changes = history.EndTransaction();
  // An annotation that heard of the change may belong to a group, and be rolled back with it.
  ZORChangeSet reactions = changes.TakeAnnotations();
  history.timelines_.back().Recording().Absorb(reactions);
  changes_->Absorb(changes);
  return true;
}

void ZORSideWork::Forget() { *changes_ = {}; }
