/*
 * Reads plotter instructions by cutting characters off the front of a view, which does not own the
 * text, so the text must outlive the cursor. A caller goes to an instruction with
 * SkipToInstruction, takes its ReadName and then picks the reader that suits its parameters. The
 * skipping helpers accept a missing target by running to the end, whereas damaged numbers and
 * unclosed texts throw.
 */
#include "PlotterText.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "ZORError.h"
#include "ZORUnicodeString.h"

namespace {

using namespace std::string_view_literals;

constexpr double kLargestNumber = 1 << 30;
constexpr char kDamagedNumber[] = "a number is damaged or too large";

// With the padding, the page ends and the end mark that drivers write.
constexpr std::string_view kBetweenInstructions = " \t\r\n;\0\3\f\x1a"sv;
constexpr std::string_view kBetweenNumbers = " \t\r\n,";
constexpr std::string_view kEscape = "\x1b";
constexpr std::string_view kChangeOfLanguage = "\x1b%";
constexpr std::string_view kJobLine = "@PJL";

// An encoded number is written from its lowest digit up; its last digit has a range of its own.
constexpr int kEightBitBase = 64;
constexpr int kSevenBitBase = 32;
// Digit d is written as code 63 + d. The last digit starts at 191 with base 64 and at 63 + 32 = 95
// with base 32, so the ranges never overlap.
constexpr int kFirstDigit = 63;
constexpr int kFirstEightBitLastDigit = 191;

bool IsBetween(char character, char low, char high) {
  return character >= low && character <= high;
}

}  // namespace

bool PlotterText::SkipToInstruction() {
  for (SkipAny(kBetweenInstructions); !rest_.empty(); SkipAny(kBetweenInstructions)) {
    if (rest_.starts_with(kEscape)) {
      SkipEscapeSequence();
    } else if (rest_.starts_with(kJobLine)) {
      // Stops before the line break, which the loop then passes as a separator.
      SkipUpTo("\n");
    } else {
      return true;
    }
  }
  return false;
}

void PlotterText::SkipAny(std::string_view characters) {
  rest_.remove_prefix(std::min(rest_.find_first_not_of(characters), rest_.size()));
}

void PlotterText::SkipUpTo(std::string_view text) {
  rest_.remove_prefix(std::min(rest_.find(text), rest_.size()));
}

// None of them changes the plotter's units.
void PlotterText::SkipEscapeSequence() {
  const bool changesLanguage = rest_.starts_with(kChangeOfLanguage);
  const auto take = [this] {
    // At the end of the text '@' stands in, as it is one of the characters that end the loop
    // below.
    const char first = rest_.empty() ? '@' : rest_.front();
    rest_.remove_prefix(std::min<std::size_t>(1, rest_.size()));
    return first;
  };
  take();
  char last = take();
  // Must come before the next test, whose range from '!' to '/' also contains the dot.
  if (last == '.') {
    // A plotter's own: a character, then perhaps numbers and a colon.
    take();
    SkipAny("0123456789; ");
    SkipAny(":");
  } else if (IsBetween(last, '!', '/')) {
    // A printer's, which ends with a capital.
    while (!IsBetween(last, '@', '^')) last = take();
    // What is meant for the printer lasts until the language changes again.
    if (changesLanguage && last == 'A') SkipUpTo(kChangeOfLanguage);
  }
}

std::string PlotterText::ReadName() {
  std::string name(rest_.substr(0, 2));
  for (char& letter : name) {
    if (IsBetween(letter, 'a', 'z')) letter = static_cast<char>(letter - 'a' + 'A');
    // Returns before anything is removed, so the caller still finds the whole text in Rest.
    if (!IsBetween(letter, 'A', 'Z')) return {};
  }
  if (name.size() != 2) return {};
  rest_.remove_prefix(name.size());
  return name;
}

std::vector<double> PlotterText::ReadNumbers() {
  std::vector<double> numbers;
  for (SkipAny(kBetweenNumbers); rest_.substr(0, 1).find_first_of("\"+-.0123456789") == 0;
       SkipAny(kBetweenNumbers)) {
    if (rest_.starts_with('"')) {
      rest_.remove_prefix(1);
      SkipText('"');
      continue;
    }
    // The search starts at 1 to let a sign through in front only, so "1.5-2" reads as 1.5 and -2.
    // A letter ends the list and stays for the next ReadName.
    const std::string_view digits = rest_.substr(0, rest_.find_first_not_of(".0123456789", 1));
    const auto number = ParseReal(digits.substr(digits.starts_with('+') ? 1 : 0));
    if (!number || std::abs(*number) > kLargestNumber) throw ZORError(kDamagedNumber);
    numbers.push_back(*number);
    rest_.remove_prefix(digits.size());
  }
  return numbers;
}

std::optional<char> PlotterText::ReadCharacter() {
  // The semicolon is left in place, and separators are not passed first: a space counts as the
  // character.
  if (rest_.empty() || rest_.starts_with(';')) return std::nullopt;
  return std::exchange(rest_, rest_.substr(1)).front();
}

void PlotterText::SkipText(char terminator) {
  const std::size_t end = rest_.find(terminator);
  if (end == std::string_view::npos) throw ZORError("a text has no end");
  rest_.remove_prefix(end + 1);
}

std::vector<PlotterText::EncodedMove> PlotterText::ReadEncodedMoves() {
  std::vector<EncodedMove> moves;
  EncodedMove move;
  int base = kEightBitBase;
  double unit = 1;
  for (SkipAny(kBetweenNumbers); !rest_.empty() && !rest_.starts_with(';');
       SkipAny(kBetweenNumbers)) {
    // The flags have codes below 63, the lowest digit, so they cannot be mistaken for the start of
    // a number.
    if (rest_.substr(0, 1).find_first_not_of("7<=>:") == 0) {
      move.x = ReadEncodedNumber(base) * unit;
      move.y = ReadEncodedNumber(base) * unit;
      // Resets the lifted and absolute marks, which hold for one pair; the base and the unit last
      // until the end of the list.
      moves.push_back(std::exchange(move, {}));
      continue;
    }
    const char flag = *ReadCharacter();
    if (flag == '7') base = kSevenBitBase;
    if (flag == '<') move.lifted = true;
    if (flag == '=') move.absolute = true;
    // The number counts binary places: 3 makes the unit 1/8, and a coordinate of 20 then means
    // 2.5.
    if (flag == '>') unit = std::exp2(-ReadEncodedNumber(base));
    // The number of a pen.
    if (flag == ':') ReadEncodedNumber(base);
  }
  return moves;
}

// The lowest bit is the sign.
double PlotterText::ReadEncodedNumber(int base) {
  const int firstLastDigit = base == kSevenBitBase ? kFirstDigit + base : kFirstEightBitLastDigit;
  double value = 0;
  // The limit on the weight allows six digits with base 64 and seven with base 32.
  for (double weight = 1; weight <= 2 * kLargestNumber; weight *= base) {
    SkipAny(kBetweenNumbers);
    // Without the unsigned cast, codes from 128 up could turn negative. The end of the instruction
    // yields 0, which is no digit and so leads to the throw.
    const int code = static_cast<unsigned char>(ReadCharacter().value_or('\0'));
    const bool isLast = code >= firstLastDigit;
    const int digit = code - (isLast ? firstLastDigit : kFirstDigit);
    if (digit < 0 || digit >= base) break;
    value += digit * weight;
    // In base 32, "Ge" has the digits 71 - 63 = 8 and 101 - 95 = 6, so the value is 8 + 6 * 32 =
    // 200 and the result 100; 201 would give -100.
    if (isLast) return std::fmod(value, 2) == 0 ? value / 2 : (1 - value) / 2;
  }
  throw ZORError(kDamagedNumber);
}
