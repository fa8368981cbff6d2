/*
 * Keeps a list of the command headers by name and starts the command behind a header. A header
 * enters the list in its constructor and leaves it in its destructor. Starting ends the editor's
 * running command, builds the new one through the factory of its class and then runs it.
 */
#include "ZORCommandHeader.h"

#include <utility>
#include <vector>

#include "ZORDictionary.h"
#include "ZORFrmEditor.h"
#include "ZORScope.h"
#include "ZORStateCommand.h"

namespace {

std::string_view currentArgument;

// Never destroyed, so headers that are static objects can still take themselves out at exit.
std::vector<ZORCommandHeader*>& Headers() {
  static auto* const headers = new std::vector<ZORCommandHeader*>;
  return *headers;
}

}  // namespace

ZORCommandHeader::ZORCommandHeader(std::string name, std::string commandClass,
                                   std::string textArgument)
    : name_(std::move(name)),
      commandClass_(std::move(commandClass)),
      textArgument_(std::move(textArgument)) {
  Headers().push_back(this);
}

ZORCommandHeader::~ZORCommandHeader() { std::erase(Headers(), this); }

// With two headers of one name, the one constructed first is found.
ZORCommandHeader* ZORCommandHeader::GetHeaderFromList(std::string_view name) {
  for (ZORCommandHeader* header : Headers()) {
    if (header->name_ == name) return header;
  }
  return nullptr;
}

std::string_view ZORCommandHeader::GetCurrentArgument() { return currentArgument; }

ZORCommandHeaderState ZORCommandHeader::GetCmdState() const {
  if (locked_) return ZORCommandHeaderState::Unavailable;
  // A command that has asked for its destruction no longer counts as running, even while it still
  // exists.
  const bool running = runningMode_ || (started_ && !started_->IsDestructionRequested());
  return running ? ZORCommandHeaderState::Running : ZORCommandHeaderState::Available;
}

bool ZORCommandHeader::StartCommand() {
  const ZORCommandFactory factory = ZORDictionary::FindCommandFactory(commandClass_);
  ZORFrmEditor* editor = ZORFrmEditor::GetCurrentEditor();
  // Checked before EndCommand, so a start that cannot succeed here leaves the running command
  // alone.
  if (locked_ || !factory || !editor) return false;
  editor->EndCommand();
  ZORVar<ZORStateCommand> command;
  {
    // The text can be read only while the factory runs; the earlier value is back before Start.
    const ScopedValue<std::string_view> argument(currentArgument, textArgument_);
    command = factory(argument_);
  }
  if (!command) return false;
  // Set before Start, so the header already shows as running while the command starts.
  started_ = command.Get();
  command->Start();
  // False also when the command ended itself within Start.
  return !command->IsDestructionRequested();
}

bool ZORCommandHeader::StartCommand(void* argument) {
  const ScopedValue given(argument_, argument);
  return StartCommand();
}

ZORCommandHeader* KEL_GetHeader(std::string_view commandClass) {
  if (ZORCommandHeader* header = ZORCommandHeader::GetHeaderFromList(commandClass)) return header;
  if (!ZORDictionary::FindCommandFactory(commandClass)) return nullptr;
  // It stays in the list for the rest of the process.
  return new ZORCommandHeader(std::string(commandClass), std::string(commandClass));
}
