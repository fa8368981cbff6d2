/*
 * Keeps the state that the whole application shares, such as prompt, cursor, messages and
 * workshop, and passes changes on to observers. An observer joins the list when it is constructed
 * and leaves it when destroyed. The setters store the new value first and then go through
 * TellObservers, so an observer that asks the frame sees the new state.
 */
#include "ZORApplicationFrame.h"

#include <algorithm>
#include <map>
#include <utility>

#include "ZORCmdWorkshop.h"
#include "ZORDlgDialog.h"
#include "ZORMsgCatalog.h"

namespace {

bool wysiwygMode = false;

// Built on first use, so it also works during static initialisation. A map keeps its elements in
// place, which the pointers given out by Find rely on.
std::map<std::string, ZORCmdWorkshop, std::less<>>& Workshops() {
  static std::map<std::string, ZORCmdWorkshop, std::less<>> workshops;
  return workshops;
}

}  // namespace

ZORFrameObserver::ZORFrameObserver() {
  ZORApplicationFrame::GetFrame()->observers_.push_back(this);
}

ZORFrameObserver::~ZORFrameObserver() {
  std::erase(ZORApplicationFrame::GetFrame()->observers_, this);
}

// Never destroyed: commands may still end while static objects die.
ZORApplicationFrame* ZORApplicationFrame::GetFrame() {
  static auto* const frame = new ZORApplicationFrame;
  return frame;
}

template <class Call>
void ZORApplicationFrame::TellObservers(const Call& call) {
  // Goes through a copy, since a call may create or destroy observers. Each is looked up again
  // before its turn: if A's call destroys B, B is skipped. One added meanwhile waits for the next
  // event.
  for (ZORFrameObserver* observer : std::vector(observers_)) {
    if (std::count(observers_.begin(), observers_.end(), observer) > 0) call(*observer);
  }
}

ZORDialog* ZORApplicationFrame::GetMainWindow() {
  if (!mainWindow_) mainWindow_ = MakeRef<ZORDlgWindow>();
  return mainWindow_;
}

void ZORApplicationFrame::SetPrompt(const ZORUnicodeString& prompt) {
  // exchange gives the old prompt, so setting the same text again tells nobody.
  if (std::exchange(prompt_, prompt) == prompt) return;
  TellObservers([&](ZORFrameObserver& observer) { observer.PromptChanged(prompt_); });
}

void ZORApplicationFrame::SetCursor(const ZORCursor& cursor) {
  if (std::exchange(cursor_, cursor) == cursor) return;
  TellObservers([&](ZORFrameObserver& observer) { observer.CursorChanged(cursor_); });
}

// Nothing is stored here, so each call is announced, even when repeated.
void ZORApplicationFrame::SetBusyCursor() {
  TellObservers([](ZORFrameObserver& observer) { observer.BusyStarted(); });
}

void ZORApplicationFrame::ShowMessage(const ZORUserMessage& message) {
  messages_.push_back(message);
  TellObservers([&](ZORFrameObserver& observer) { observer.MessageShown(message); });
}

void ZORApplicationFrame::SetCurrentWorkshop(std::string name) {
  workshop_ = std::move(name);
  // An existing workshop is left as it is. An empty name means no workshop and creates none.
  if (!workshop_.empty()) Workshops().try_emplace(workshop_);
}

void ZORApplicationFrame::AnnounceCommand(ZORStateCommand* command) {
  TellObservers([&](ZORFrameObserver& observer) { observer.CommandChanged(command); });
}

void ZORApplicationFrame::AnnounceInputFinished() {
  TellObservers([](ZORFrameObserver& observer) { observer.InputFinished(); });
}

ZORCmdWorkshop* ZORCmdWorkshop::Find(std::string_view name) {
  const auto found = Workshops().find(name);
  return found != Workshops().end() ? &found->second : nullptr;
}

void KEL_DlgNotify(std::string_view catalog, std::string_view titleKey,
                   std::string_view messageKey) {
  ZORApplicationFrame::GetFrame()->ShowMessage(
      {std::string(catalog), std::string(messageKey),
       ZORMsgCatalog::BuildMessage(catalog, titleKey, {}, titleKey),
       ZORMsgCatalog::BuildMessage(catalog, messageKey, {}, messageKey)});
}

bool ZORGetWysiwygMode() { return wysiwygMode; }

void ZORSetWysiwygMode(bool on) { wysiwygMode = on; }
