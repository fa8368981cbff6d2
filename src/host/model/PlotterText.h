#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A cursor in the text of a plotter file. It throws a `ZORError` with the bare reason where the
// text is damaged.
class PlotterText {
 public:
  // One pair of an encoded polyline, in the units in force.
  struct EncodedMove {
    double x = 0;
    double y = 0;
    bool lifted = false;
    bool absolute = false;
  };

  explicit PlotterText(std::string_view text) : rest_(text) {}

  std::string_view Rest() const { return rest_; }

  // Passes separators, and the escape sequences and job lines that set up the device. False at the
  // end of the text.
  bool SkipToInstruction();
  // Two letters, in capitals; empty when the text goes on otherwise.
  std::string ReadName();
  // Quoted texts among them are passed.
  std::vector<double> ReadNumbers();
  // The parameter of DT and SM; none when the instruction ends at once.
  std::optional<char> ReadCharacter();
  void SkipText(char terminator);
  // The parameters of PE.
  std::vector<EncodedMove> ReadEncodedMoves();

 private:
  void SkipAny(std::string_view characters);
  void SkipUpTo(std::string_view text);
  void SkipEscapeSequence();
  double ReadEncodedNumber(int base);

  std::string_view rest_;
};
