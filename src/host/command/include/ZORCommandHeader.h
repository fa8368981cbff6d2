#pragma once

#include <string>
#include <string_view>

#include "ZORCommand.h"

enum class ZORCommandHeaderState { Unavailable = 0, Available = 1, Running = 2 };

// Stands for a command in menus, and starts it. It is known by its name for as long as it lives.
class ZORCommandHeader : public virtual ZORBaseUnknown {
  ZOR_CLASS(ZORCommandHeader, ZORBaseUnknown)
  // `commandClass` is the command's name in the dictionary. The command can read `textArgument`
  // while it is being constructed.
  explicit ZORCommandHeader(std::string name, std::string commandClass = {},
                            std::string textArgument = {});
  ~ZORCommandHeader() override;

  // Null when there is no header of that name.
  static ZORCommandHeader* GetHeaderFromList(std::string_view name);
  // The text argument of the header that is starting its command; empty at any other time.
  static std::string_view GetCurrentArgument();

  ZORCommandHeaderState GetCmdState() const;
  // For a header that stands for a mode of the application and not for a command.
  void SetRunning(bool running) { runningMode_ = running; }
  bool IsAvailable() const { return !locked_; }
  void SetLockUnavailable(bool locked) { locked_ = locked; }

  // The start data for the command's factory; not owned.
  void SetArgument(void* argument) { argument_ = argument; }
  // Ends the command that runs in the current editor, then constructs and activates this one before
  // it returns. False when there is no editor, the header is unavailable, or the command refuses.
  bool StartCommand();
  // Sets the argument for this one start.
  bool StartCommand(void* argument);

 private:
  std::string name_;
  std::string commandClass_;
  std::string textArgument_;
  void* argument_ = nullptr;
  ZORWeak<ZORCommand> started_;
  bool locked_ = false;
  bool runningMode_ = false;
};

// The switch that restricts selections to one kind of element.
class ZORAfrSelectionTypeHeader : public ZORCommandHeader {
  ZOR_CLASS(ZORAfrSelectionTypeHeader, ZORCommandHeader)
  using ZORCommandHeader::ZORCommandHeader;

  bool IsOn() const { return GetCmdState() == ZORCommandHeaderState::Running; }
};

// The header of a command class, owned by the host; null when the dictionary lacks that class.
ZORCommandHeader* KEL_GetHeader(std::string_view commandClass);
