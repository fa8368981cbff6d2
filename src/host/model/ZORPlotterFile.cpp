/*
 * Reads the first page of a plotter drawing by splitting its text into two-letter instructions and
 * playing the moves on a pen, which gathers the strokes. The reader itself keeps the modes that
 * carry over from one instruction to the next, such as relative moves and the character that ends
 * a label. Instructions that are understood but not drawn are collected and reported together at
 * the end, while a malformed one stops the reading with its line number. A separate, cheaper test
 * looks at the head of a file only, to tell whether it is such a drawing.
 */
#include "ZORPlotterFile.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <set>
#include <string_view>

#include "PlotterPen.h"
#include "PlotterText.h"
#include "ZORError.h"
#include "ZORSystem.h"

namespace {

// A drawing of a million strokes takes some 20 MB.
constexpr std::size_t kMostPlotterBytes = std::size_t{256} << 20;

using Numbers = PlotterPen::Numbers;

// Holds until DT names another character; IN and DF bring it back.
constexpr char kEndOfLabel = '\3';
constexpr std::size_t kHeadSize = 4096;
// In degrees. An arc that asks for no coarser ones is drawn in the finest, to be measured well.
constexpr double kFinestChord = 0.5;
constexpr double kCoarsestChord = 180;

// Each is a list of two-letter instructions.
constexpr std::string_view kMoves = "PU PD PA PR PE AA AR CI";
constexpr std::string_view kStates = "IN DF IP IR SC RO CT DT SM PM";
constexpr std::string_view kPageEnds = "PG AF AH FR";
// Pens, line styles, paper, lettering and comments: none moves the pen or changes a length.
constexpr std::string_view kSettings =
    "SP PW WU LT LA UL VS VA VN FS AS AP PT FT PC NP CR IW PS NR EC CA CS SA SS SI SR SL DI DR LO "
    "SD AD ES DV CF TR MC MT QL BP CO MG EP FP";
// Figures that leave the pen where it was.
constexpr std::string_view kFigures = "EA ER RA RR EW WG";
constexpr std::string_view kTexts = "LB BL WD";

// The blanks in a list keep neighbours apart: UP is not found in "PU PD". The check of the size
// keeps out a lone P, which would be found inside PU.
bool IsAmong(std::string_view name, std::string_view list) {
  return name.size() == 2 && list.find(name) != std::string_view::npos;
}

bool IsKnown(std::string_view name) {
  return std::ranges::any_of(std::initializer_list<std::string_view>{kMoves, kStates, kPageEnds,
                                                                     kSettings, kFigures, kTexts},
                             [name](std::string_view list) { return IsAmong(name, list); });
}

class PlotterReader {
 public:
  explicit PlotterReader(const std::string& path)
      : path_(path), content_(ReadWholeFile(path, kMostPlotterBytes)), text_(content_) {}

  std::vector<ZORPenStroke> Read() {
    while (!pastFirstPage_ && text_.SkipToInstruction()) {
      const auto before = std::string_view(content_.data(), text_.Rest().data());
      try {
        ReadInstruction();
      } catch (const ZORError& error) {
        const auto line = std::ranges::count(before, '\n') + 1;
        throw ZORError(path_ + ", line " + std::to_string(line) + ": " + error.what());
      }
    }
    if (!pen_.HasDrawn()) throw ZORError(path_ + " is no plotter drawing: it has no pen-down move");
    ReportWhatIsLeftOut();
    return pen_.TakeStrokes();
  }

 private:
  void ReadInstruction() {
    const std::string name = text_.ReadName();
    if (name.empty()) throw ZORError("this is no plotter instruction, such as PU0,0; or PD400,0;");
    // Only an instruction that can draw opens a second page. Pen lifts and settings after the page
    // end, as at the close of many drawings, do not count as one.
    pastFirstPage_ = pageEnded_ && IsAmong(name, "PD PE CI");
    if (pastFirstPage_) return;
    // Encoded moves and texts must be taken before ReadNumbers, as what follows their names is not
    // a list of numbers.
    if (name == "PE") return MoveEncoded();
    if (IsAmong(name, kTexts)) {
      text_.SkipText(endOfLabel_);
      return LeaveOut(name);
    }
    // DT and SM are followed by a character, which has to be taken before the numbers are read. A
    // bare DT brings back the usual end of a label.
    if (name == "DT") endOfLabel_ = text_.ReadCharacter().value_or(kEndOfLabel);
    if (name == "SM") text_.ReadCharacter();

    const Numbers numbers = text_.ReadNumbers();
    // An unknown name is let through if a semicolon closes it: ZZ1,2; falls through to LeaveOut
    // below, while ZZ1,2 followed by anything else stops the reading.
    if (!IsKnown(name) && !text_.Rest().starts_with(';')) {
      throw ZORError("'" + name + "' is no plotter instruction");
    }
    if (IsAmong(name, "PU PD PA PR")) return MoveStraight(name, numbers);
    if (IsAmong(name, kMoves)) return MoveRound(name, numbers);
    if (IsAmong(name, kStates)) return SetState(name, numbers);
    if (IsAmong(name, kPageEnds)) {
      // A page end before the first stroke does not count, so a file may begin with one.
      pageEnded_ = pen_.HasDrawn();
      pen_.Lift();
    } else if (!IsAmong(name, kSettings)) {
      LeaveOut(name);
    }
  }

  // Where a text leaves the pen depends on the plotter's lettering.
  void LeaveOut(const std::string& name) {
    // A set, so that an instruction used many times is reported once. An unknown instruction may
    // have moved the pen, so it loses the position just as a text does.
    leftOut_.insert(name);
    if (!IsAmong(name, kFigures)) pen_.LosePosition();
  }

  void SetState(std::string_view name, const Numbers& numbers) {
    // An instruction without numbers counts as one with 0: CT and CT0 both make chords angles, CT1
    // makes them lengths.
    const bool isSet = !numbers.empty() && numbers.front() != 0;
    if (IsAmong(name, "IN DF")) {
      relative_ = false;
      chordsAreAngles_ = true;
      endOfLabel_ = kEndOfLabel;
      pen_.SetUserUnits({});
    }
    if (name == "IN") pen_.Initialise();
    if (name == "IP") pen_.SetScalingPoints(numbers);
    // These are shares of the paper, whose size the file does not tell.
    if (name == "IR") pen_.SetScalingPoints({});
    // Without numbers, SC hands on the same empty list with which IN and DF reset the units.
    if (name == "SC") pen_.SetUserUnits(numbers);
    if (name == "RO") pen_.SetRotation(numbers);
    if (name == "CT") chordsAreAngles_ = !isSet;
    // Plotters differ in where the closing of a polygon leaves the pen.
    if (name == "PM" && isSet) pen_.LosePosition();
  }

  void MoveStraight(std::string_view name, const Numbers& numbers) {
    if (numbers.size() % 2 != 0) throw ZORError("a move has an x without its y");
    // The mode stays until the next PA or PR, and PU and PD follow it: after PR, PD10,0,0,5 draws
    // by (10, 0) and then by (0, 5).
    if (IsAmong(name, "PA PR")) relative_ = name == "PR";
    if (name == "PU") pen_.Lift();
    if (name == "PD") pen_.Lower();
    for (std::size_t i = 0; i < numbers.size(); i += 2) Move(numbers[i], numbers[i + 1], relative_);
  }

  void MoveEncoded() {
    // Each encoded move tells for itself whether it is absolute, so `relative_` is neither used
    // nor changed here.
    for (const PlotterText::EncodedMove& move : text_.ReadEncodedMoves()) {
      move.lifted ? pen_.Lift() : pen_.Lower();
      Move(move.x, move.y, !move.absolute);
    }
  }

  void Move(double x, double y, bool relative) {
    relative ? pen_.MoveBy({x, y}) : pen_.MoveTo({x, y});
  }

  // A radius, or a centre and a sweep; a chord may follow. A coarse one is how a polygon is drawn.
  void MoveRound(const std::string& name, const Numbers& numbers) {
    const std::size_t needed = name == "CI" ? 1 : 3;
    if (numbers.size() < needed) throw ZORError(name + " has too few numbers");
    // The chord is the number after the needed ones: the second of CI100,5 and the fourth of
    // AA0,0,90,5. If it is missing, or a length because of CT1, 0 is taken, which the clamp raises
    // to the finest chord of 0.5 degrees.
    const double asked = chordsAreAngles_ && numbers.size() > needed ? numbers[needed] : 0;
    const double chord = std::clamp(std::abs(asked), kFinestChord, kCoarsestChord);
    if (name == "CI") return pen_.DrawCircle(numbers[0], chord);
    pen_.TurnAbout({numbers[0], numbers[1]}, name == "AR", numbers[2], chord);
  }

  void ReportWhatIsLeftOut() {
    // These are reported rather than thrown: the strokes that could be drawn are still returned.
    if (pen_.HasSkipped()) leftOut_.insert("moves from an unknown position");
    if (pastFirstPage_) leftOut_.insert("pages after the first");
    std::string names;
    for (const std::string& name : leftOut_) names += (names.empty() ? "" : ", ") + name;
    if (!names.empty()) ReportProblem(path_ + ": only pen moves are shown; left out: " + names);
  }

  const std::string path_;
  // Must stay declared before `text_`, which is constructed from it; Read also measures the
  // distance between the two to find the line of an error.
  const std::string content_;
  PlotterText text_;
  PlotterPen pen_;

  bool relative_ = false;
  bool chordsAreAngles_ = true;
  char endOfLabel_ = kEndOfLabel;
  bool pageEnded_ = false;
  bool pastFirstPage_ = false;
  std::set<std::string> leftOut_;
};

}  // namespace

bool IsPlotterFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  std::string head(kHeadSize, '\0');
  file.read(head.data(), kHeadSize);
  // Asked before the extension, so that a STEP file is turned down even if it is named .plt.
  if (head.find("ISO-10303") != std::string::npos) return false;
  if (path.ends_with(".hpgl") || path.ends_with(".plt")) return true;
  PlotterText text(head);
  text.SkipToInstruction();
  // Without a known extension, the first instruction must be a known one and be followed by what
  // can follow a name, as in IN; or PU0,0. A word that merely starts with a known pair of letters
  // is thus refused. The extensions are compared in lower case only, so PLOT.PLT is judged here
  // too.
  return IsKnown(text.ReadName()) && text.Rest().find_first_of(";\"+-0123456789") == 0;
}

std::vector<ZORPenStroke> ReadPlotterFile(const std::string& path) {
  return PlotterReader(path).Read();
}
