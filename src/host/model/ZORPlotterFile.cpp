#include "ZORPlotterFile.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <optional>
#include <set>
#include <string_view>
#include <utility>

#include "ZORError.h"
#include "ZORSystem.h"
#include "ZORUnicodeString.h"

namespace {

constexpr double kUnitsPerMillimetre = 40.0;
constexpr double kLargestCoordinate = 1 << 30;
constexpr char kEndOfLabel = '\3';
constexpr std::size_t kHeadSize = 256;

constexpr std::string_view kBetweenInstructions = " \t\r\n;";
constexpr std::string_view kBetweenNumbers = " \t\r\n,";

// Each is a list of two-letter instructions.
constexpr std::string_view kMoves = "IN DF PU PD PA PR SC";
// Pens, line styles, paper and lettering: none changes a length or an angle.
constexpr std::string_view kSettings =
    "SP PW WU LT LA UL VS VA VN FS AS AP PT FT PC NP IP IW RO PS PG AF AH NR EC CA CS SA SS SI SR "
    "SL DI DR LO";
constexpr std::string_view kLeftOut = "LB CI EA ER RA RR EW WG";

bool IsAmong(std::string_view name, std::string_view list) {
  return name.size() == 2 && list.find(name) != std::string_view::npos;
}

bool IsKnown(std::string_view name) {
  return IsAmong(name, kMoves) || IsAmong(name, kSettings) || IsAmong(name, kLeftOut);
}

std::string_view Without(std::string_view leading, std::string_view text) {
  return text.substr(std::min(text.find_first_not_of(leading), text.size()));
}

// The two letters that the text starts with, in capitals; empty when it starts otherwise.
std::string NameAtStartOf(std::string_view text) {
  std::string name(text.substr(0, 2));
  for (char& letter : name) {
    if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
    if (letter < 'A' || letter > 'Z') return {};
  }
  return name.size() == 2 ? name : std::string();
}

class PlotterReader {
 public:
  explicit PlotterReader(const std::string& path)
      : path_(path), text_(ReadWholeFile(path)), rest_(text_) {}

  std::vector<ZORPenStroke> Read() {
    while (!(rest_ = Without(kBetweenInstructions, rest_)).empty()) ReadInstruction();
    if (strokes_.empty()) throw ZORError(path_ + " is no plotter drawing: it has no pen-down move");
    if (!leftOut_.empty()) {
      std::string names;
      for (const std::string& name : leftOut_) names += (names.empty() ? "" : ", ") + name;
      ReportProblem(path_ + ": only straight pen moves are shown; left out: " + names);
    }
    return std::move(strokes_);
  }

 private:
  [[noreturn]] void Refuse(const std::string& reason) const {
    const auto before = std::string_view(text_).substr(0, instructionStart_);
    throw ZORError(path_ + ", line " + std::to_string(std::ranges::count(before, '\n') + 1) + ": " +
                   reason);
  }

  void ReadInstruction() {
    instructionStart_ = text_.size() - rest_.size();
    const std::string name = NameAtStartOf(rest_);
    if (name.empty()) Refuse("this is no plotter instruction, such as PU0,0; or PD400,0;");
    if (!IsKnown(name)) Refuse("'" + name + "' is no plotter instruction for a straight pen move");
    rest_.remove_prefix(name.size());
    if (IsAmong(name, kLeftOut)) leftOut_.insert(name);
    if (name == "LB") return SkipLabel();

    const std::vector<double> numbers = ReadNumbers();
    if (name == "SC" && !numbers.empty()) Refuse("user units (SC) cannot be read; plot unscaled");
    if (!IsAmong(name, kMoves)) return;
    SetMode(name);
    if (name.starts_with('P')) MoveThrough(numbers);
  }

  // Where a text leaves the pen depends on the plotter's lettering.
  void SkipLabel() {
    const std::size_t end = rest_.find(kEndOfLabel);
    if (end == std::string_view::npos) Refuse("the text of LB has no end");
    rest_.remove_prefix(end + 1);
    position_.reset();
  }

  std::vector<double> ReadNumbers() {
    std::vector<double> numbers;
    while ((rest_ = Without(kBetweenNumbers, rest_)).substr(0, 1).find_first_of("+-.0123456789") ==
           0) {
      const std::string_view digits = rest_.substr(0, rest_.find_first_not_of(".0123456789", 1));
      const auto number = ParseReal(Without("+", digits));
      if (!number || std::abs(*number) > kLargestCoordinate)
        Refuse("a number is damaged or too large");
      numbers.push_back(*number);
      rest_.remove_prefix(digits.size());
    }
    return numbers;
  }

  void SetMode(std::string_view name) {
    if (IsAmong(name, "IN DF PA PR")) relative_ = name == "PR";
    if (IsAmong(name, "IN PU")) penDown_ = false;
    if (name == "IN") position_ = ZORMathPoint2D();
    if (name == "PD" && !std::exchange(penDown_, true)) strokes_.push_back({KnownPosition()});
  }

  void MoveThrough(const std::vector<double>& numbers) {
    if (numbers.size() % 2 != 0) Refuse("a move has an x without its y");
    for (std::size_t i = 0; i < numbers.size(); i += 2) {
      const ZORMathVector2D move{numbers[i] / kUnitsPerMillimetre,
                                 numbers[i + 1] / kUnitsPerMillimetre};
      const ZORMathPoint2D from = relative_ || penDown_ ? KnownPosition() : ZORMathPoint2D();
      position_ = (relative_ ? from : ZORMathPoint2D()) + move;
      if (penDown_ && *position_ != from) strokes_.back().push_back(*position_);
    }
  }

  ZORMathPoint2D KnownPosition() const {
    if (!position_) Refuse("after a text the pen must first be lifted to an absolute position");
    return *position_;
  }

  const std::string path_;
  const std::string text_;
  std::string_view rest_;
  std::size_t instructionStart_ = 0;

  std::optional<ZORMathPoint2D> position_ = ZORMathPoint2D();
  bool penDown_ = false;
  bool relative_ = false;
  std::vector<ZORPenStroke> strokes_;
  std::set<std::string> leftOut_;
};

}  // namespace

bool IsPlotterFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  std::string head(kHeadSize, '\0');
  file.read(head.data(), kHeadSize);
  if (head.find("ISO-10303") != std::string::npos) return false;
  if (path.ends_with(".hpgl") || path.ends_with(".plt")) return true;
  const std::string_view start = Without(kBetweenInstructions, head);
  return IsKnown(NameAtStartOf(start)) && start.find_first_of(";+-0123456789", 2) == 2;
}

std::vector<ZORPenStroke> ReadPlotterFile(const std::string& path) {
  return PlotterReader(path).Read();
}
