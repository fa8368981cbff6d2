#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ZORBaseUnknown.h"
#include "ZORCursor.h"
#include "ZORUnicodeString.h"

class ZORDialog;
class ZORStateCommand;

// A message for the user, by its key and as it reads.
struct ZORUserMessage {
  std::string catalog;
  std::string key;
  ZORUnicodeString title;
  ZORUnicodeString text;
};

// What a user interface is told by the frame, from its construction to its destruction. No call may
// block or hand input back to the host.
class ZORFrameObserver {
 public:
  ZORFrameObserver();
  ZORFrameObserver(const ZORFrameObserver&) = delete;
  ZORFrameObserver& operator=(const ZORFrameObserver&) = delete;
  virtual ~ZORFrameObserver();

  virtual void PromptChanged(const ZORUnicodeString& /*prompt*/) {}
  virtual void CursorChanged(const ZORCursor& /*cursor*/) {}
  // A long computation begins; it is over at the latest with `InputFinished`.
  virtual void BusyStarted() {}
  virtual void MessageShown(const ZORUserMessage& /*message*/) {}
  // Null when the command has ended.
  virtual void CommandChanged(ZORStateCommand* /*command*/) {}
  // The host is at rest again: the time to mirror panels, tree and viewer.
  virtual void InputFinished() {}
};

// The one frame of the application: main window, status line, cursor and messages.
class ZORApplicationFrame {
 public:
  // Never null.
  static ZORApplicationFrame* GetFrame();

  // The father of every panel.
  ZORDialog* GetMainWindow();

  void SetPrompt(const ZORUnicodeString& prompt);
  const ZORUnicodeString& GetPrompt() const { return prompt_; }
  void SetCursor(const ZORCursor& cursor);
  const ZORCursor& GetCursor() const { return cursor_; }
  void SetBusyCursor();

  void ShowMessage(const ZORUserMessage& message);
  // Every message shown since the last `ForgetMessages`, oldest first.
  const std::vector<ZORUserMessage>& GetMessages() const { return messages_; }
  void ForgetMessages() { messages_.clear(); }

  // The name for `ZORCmdWorkshop::Find`; empty while there is no workshop.
  const std::string& GetCurrentWorkshop() const { return workshop_; }
  void SetCurrentWorkshop(std::string name);

  void AnnounceCommand(ZORStateCommand* command);
  void AnnounceInputFinished();

 private:
  friend class ZORFrameObserver;

  template <class Call>
  void TellObservers(const Call& call);

  std::vector<ZORFrameObserver*> observers_;
  ZORVar<ZORDialog> mainWindow_;
  ZORUnicodeString prompt_;
  ZORCursor cursor_;
  std::vector<ZORUserMessage> messages_;
  std::string workshop_;
};

// Tells the user something without waiting for an answer. Title and text are keys of `catalog`.
void KEL_DlgNotify(std::string_view catalog, std::string_view titleKey,
                   std::string_view messageKey);

// Whether the viewers show a print preview, in which only picked points and sight lines are
// measured.
bool ZORGetWysiwygMode();
void ZORSetWysiwygMode(bool on);
