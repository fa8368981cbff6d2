#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ZORBaseUnknown.h"

class ZORChangeSet;
class ZORDocument;
class ZORDocumentObject;

// What else must happen when a step is undone or redone.
struct ZORUndoActions {
  std::function<void()> beforeUndo;
  std::function<void()> afterUndo;
  std::function<void()> beforeRedo;
  std::function<void()> afterRedo;
};

// The undo and redo of one document. Undo gives objects their earlier state, so a redo brings back
// the very same objects, with their extensions; both send the model events that mend the scene.
//
// No change escapes: one made outside a transaction joins the newest step (so it cannot be undone
// when there is none), and is dropped by the next Undo or Redo while there are steps to redo.
class ZORUndoHistory {
 public:
  explicit ZORUndoHistory(ZORDocument& document);
  ~ZORUndoHistory();

  // Transactions nest; the outermost Commit makes the step. A step with no change and no action is
  // dropped; any other ends what could be redone.
  void Begin();
  void Commit(const std::string& title, ZORUndoActions actions = {});
  // Takes back what was changed since the matching Begin.
  void Abort();
  bool IsInTransaction() const;

  // A group is a command's work: its steps are undone one by one while it is open, never past its
  // start. It ends in one of two ways, both of which forget the actions of its steps, since those
  // belong to the command. Groups nest.
  void BeginGroup();
  // Makes one step of the group; none when it changed nothing.
  void EndGroup(const std::string& title, ZORUndoActions actions = {});
  // Takes the group's changes back for good. A document that was unmodified is so again.
  void RollBackGroup();

  // False inside a transaction and while blocked.
  bool CanUndo() const;
  bool CanRedo() const;
  // Answer whether anything was done.
  bool Undo();
  bool Redo();
  // Empty when there is no such step.
  std::string GetUndoTitle() const;
  // Whether an undo, a redo or a rollback is running.
  bool IsReplaying() const { return replaying_; }

  // Blocks Undo and Redo in every document; changes are still recorded.
  static void SetBlocked(bool blocked);
  static bool IsBlocked();

  // Forgets every step, group and transaction.
  void Clear();

 private:
  friend class ZORDocumentObject;
  friend class ZORSideWork;
  struct Timeline;
  enum class Direction { Back, Forward };

  // To be called before the object changes.
  void Record(ZORDocumentObject& object);
  bool IsIdle() const;
  ZORChangeSet EndTransaction();
  ZORChangeSet CloseGroup();
  void AddStep(const std::string& title, ZORUndoActions actions, ZORChangeSet changes);
  void AppendStep(Timeline& timeline, const std::string& title, ZORUndoActions actions,
                  ZORChangeSet changes);
  void DropLooseChanges();
  void MoveStep(Direction direction);
  void Replay(ZORChangeSet& changes);

  ZORDocument& document_;
  // The document's own, then one for each open group.
  std::vector<Timeline> timelines_;
  bool replaying_ = false;
};

// One transaction. It is aborted unless it is committed.
class ZORTransaction {
 public:
  ZORTransaction(ZORDocument& document, std::string title);
  ZORTransaction(const ZORTransaction&) = delete;
  ZORTransaction& operator=(const ZORTransaction&) = delete;
  ~ZORTransaction();

  void Commit(ZORUndoActions actions = {});

 private:
  ZORUndoHistory* history_;  // Null once committed.
  std::string title_;
};

// Work that a user does, piece by piece, while a command runs, and that is not that command's: no
// undo inside the command's group reaches it, and no rollback. When this object ends, the work
// becomes one step of the document's own history, older than the open groups. Of the model it must
// change nothing that those groups have changed.
class ZORSideWork {
 public:
  ZORSideWork(ZORDocument& document, std::string title);
  ZORSideWork(const ZORSideWork&) = delete;
  ZORSideWork& operator=(const ZORSideWork&) = delete;
  ~ZORSideWork();

  // False, with nothing changed, when `piece` throws a ZORError or the document is gone.
  bool Do(const std::function<void()>& piece);
  // Makes no step of the work so far, for work whose pieces cancel each other out.
  void Forget();

 private:
  ZORWeak<ZORDocument> document_;
  std::string title_;
  std::unique_ptr<ZORChangeSet> changes_;
};
