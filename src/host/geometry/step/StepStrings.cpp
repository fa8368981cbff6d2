/*
 * Rewrites the strings of STEP text into printable ASCII before the kernel sees them, and turns
 * what the kernel gives back into UTF-8. WithPlainStrings looks for quoted strings outside
 * comments; those that need a change go through DecodeContents, which resolves escapes and raw
 * bytes to code points, and AppendPlain, which writes the code points out with marks.
 * DecodedString later undoes the marks. The parsing helpers share no state: they take a
 * string_view by reference and shorten it by what they have consumed.
 */
#include "StepStrings.h"

#include <array>
#include <charconv>
#include <cstdint>

namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kLastCodePoint = 0x10FFFF;
constexpr std::string_view kMark = "~~u";
constexpr char kMarkEnd = ';';
constexpr int kHexBase = 16;

// What ISO 10303-21 writes after a backslash.
constexpr std::string_view kUpperHalf = "\\S\\";       // the next character, plus 128
constexpr std::string_view kCodePage = "\\P";          // \PA\ and the like: the page of \S\.
constexpr std::string_view kEightBits = "\\X\\";       // two hex digits: a Latin-1 character
constexpr std::string_view kSixteenBits = "\\X2\\";    // four hex digits each, up to \X0\.
constexpr std::string_view kThirtyTwoBits = "\\X4\\";  // eight hex digits each, up to \X0\.
constexpr std::string_view kEndOfHex = "\\X0\\";
constexpr std::string_view kBackslash = "\\\\";
constexpr char32_t kUpperHalfOffset = 0x80;
constexpr std::size_t kCodePageLength = 4;

bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0); }
bool IsSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }

// Writes one code point in one to four bytes: U+00E9 becomes C3 A9. What cannot stand in the
// output becomes U+FFFD here, so callers may pass on any 32-bit value unchecked.
void AppendUtf8(std::string& out, char32_t c) {
  if (IsControl(c) || IsSurrogate(c) || c > kLastCodePoint) c = kReplacement;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// The whole view must be hex digits: an empty view, a stray character or a value past 32 bits
// gives none.
std::optional<char32_t> Hex(std::string_view digits) {
  std::uint32_t value = 0;
  const auto [end, failure] =
      std::from_chars(digits.data(), digits.data() + digits.size(), value, kHexBase);
  if (failure != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

// One character of raw text: UTF-8 where the bytes are, else a Latin-1 byte.
char32_t TakeRaw(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  const int length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 1;
  // The mask keeps the lead byte's payload. For C3 A9, 0x1F leaves 3, and (3 << 6) | 0x29 is E9. A
  // lone E9 before an ASCII letter announces three bytes, fails the test of the next byte and is
  // taken as Latin-1 E9.
  char32_t c = length == 1 ? lead : lead & (0x7F >> length);
  bool isUtf8 = length > 1 && text.size() >= static_cast<std::size_t>(length);
  for (int i = 1; isUtf8 && i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[i]);
    isUtf8 = (next & 0xC0) == 0x80;
    c = (c << 6) | (next & 0x3F);
  }
  if (!isUtf8 || lead > 0xF4) {
    text.remove_prefix(1);
    return lead;
  }
  text.remove_prefix(static_cast<std::size_t>(length));
  return c;
}

// Hex digits in groups of `width`, up to \X0\ or the end of the string.
void TakeHexRun(std::string_view& text, std::size_t width, std::u32string& out) {
  while (!text.empty() && !text.starts_with(kEndOfHex)) {
    const std::optional<char32_t> c =
        text.size() >= width ? Hex(text.substr(0, width)) : std::nullopt;
    // A malformed or short group ends the run and stays in the text, so the caller decodes it as
    // ordinary characters.
    if (!c) return;
    out += *c;
    text.remove_prefix(width);
  }
  if (text.starts_with(kEndOfHex)) text.remove_prefix(kEndOfHex.size());
}

// UTF-16 pairs of surrogates become one character.
void JoinSurrogates(std::u32string& run) {
  std::u32string joined;
  for (std::size_t i = 0; i < run.size(); ++i) {
    const bool isPair = run[i] >= 0xD800 && run[i] < 0xDC00 && i + 1 < run.size() &&
                        run[i + 1] >= 0xDC00 && run[i + 1] <= 0xDFFF;
    if (!isPair) {
      joined += run[i];
      continue;
    }
    // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. A surrogate without its partner is
    // kept as it is and becomes U+FFFD in AppendUtf8.
    joined += static_cast<char32_t>(0x10000 + ((run[i] - 0xD800) << 10) + (run[i + 1] - 0xDC00));
    ++i;
  }
  run = joined;
}

// The characters of a string's contents, between its quotes.
std::u32string DecodeContents(std::string_view text) {
  std::u32string out;
  while (!text.empty()) {
    if (text.starts_with("''")) {
      out += U'\'';
      text.remove_prefix(2);
    } else if (text.starts_with(kBackslash)) {
      // Taking the doubled backslash before the other escapes keeps a letter after it from being
      // read as a directive.
      out += U'\\';
      text.remove_prefix(kBackslash.size());
    } else if (text.starts_with(kUpperHalf) && text.size() > kUpperHalf.size()) {
      // "\S\i" gives 0x69 + 0x80 = 0xE9.
      out += static_cast<char32_t>(static_cast<unsigned char>(text[kUpperHalf.size()]) +
                                   kUpperHalfOffset);
      text.remove_prefix(kUpperHalf.size() + 1);
    } else if (text.starts_with(kCodePage) && text.size() >= kCodePageLength &&
               text[kCodePageLength - 1] == '\\') {
      text.remove_prefix(kCodePageLength);
    } else if (const auto c = text.starts_with(kEightBits) ? Hex(text.substr(kEightBits.size(), 2))
                                                           : std::nullopt;
               c && text.size() >= kEightBits.size() + 2) {
      // Hex also accepts a single digit at the end of the text, hence the test of the size beside
      // it.
      out += *c;
      text.remove_prefix(kEightBits.size() + 2);
    } else if (text.starts_with(kSixteenBits) || text.starts_with(kThirtyTwoBits)) {
      const bool isWide = text.starts_with(kThirtyTwoBits);
      // Both openings are four characters long, so one length serves for either.
      text.remove_prefix(kSixteenBits.size());
      std::u32string run;
      TakeHexRun(text, isWide ? 8 : 4, run);
      if (!isWide) JoinSurrogates(run);
      out += run;
    } else {
      // An escape that none of the branches accepts passes through character by character.
      out += TakeRaw(text);
    }
  }
  return out;
}

// The tilde is left out so that a "~~u" in the file's own text is encoded too and cannot be
// mistaken for a mark.
bool IsPlain(char32_t c) { return c >= 0x20 && c < 0x7F && c != '\\' && c != '\'' && c != '~'; }

void AppendPlain(std::string& out, const std::u32string& contents) {
  for (const char32_t c : contents) {
    if (IsPlain(c)) {
      out += static_cast<char>(c);
      continue;
    }
    // Eight hex digits hold any 32-bit value. No leading zeros are written, so U+00E9 becomes
    // "~~ue9;" and the end mark is needed to tell where the digits stop.
    std::array<char, 8> digits{};
    const auto end =
        std::to_chars(digits.begin(), digits.end(), static_cast<std::uint32_t>(c), kHexBase).ptr;
    out.append(kMark).append(digits.begin(), end) += kMarkEnd;
  }
}

// Whether the contents would reach the kernel as they are.
bool NeedsNoChange(std::string_view contents) {
  for (const char c : contents) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte >= 0x7F || c == '\\' || c == '~') return false;
  }
  return true;
}

// The end of a string that starts at `open` (its quote), past the closing quote; npos when open.
std::size_t EndOfString(std::string_view text, std::size_t open) {
  for (std::size_t at = open + 1; at < text.size(); ++at) {
    if (text[at] != '\'') continue;
    // A doubled quote is a quote within the string: for 'a''b' opened at 0 the result is 6.
    if (at + 1 < text.size() && text[at + 1] == '\'') {
      ++at;
      continue;
    }
    return at + 1;
  }
  return std::string_view::npos;
}

}  // namespace

std::optional<std::string> WithPlainStrings(std::string_view text) {
  std::string out;
  bool changed = false;
  // Everything before this index is already in the output; unchanged strings are copied along with
  // the text around them.
  std::size_t copied = 0;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text.compare(at, 2, "/*") == 0) {
      const std::size_t close = text.find("*/", at + 2);
      if (close == std::string_view::npos) break;
      // Quotes inside a comment must not open a string. This is the comment's closing slash, which
      // the loop then steps past.
      at = close + 1;
      continue;
    }
    if (text[at] != '\'') continue;
    const std::size_t end = EndOfString(text, at);
    // An unclosed string or comment ends the scan, and the text from the last copied place on is
    // kept as it is.
    if (end == std::string_view::npos) break;
    const std::string_view contents = text.substr(at + 1, end - at - 2);
    if (!NeedsNoChange(contents)) {
      out.append(text.substr(copied, at + 1 - copied));
      std::u32string decoded = DecodeContents(contents);
      std::string plain;
      AppendPlain(plain, decoded);
      out += plain;
      out += '\'';
      copied = end;
      changed = true;
    }
    at = end - 1;
  }
  if (!changed) return std::nullopt;
  out.append(text.substr(copied));
  return out;
}

std::string DecodedString(std::string_view plain) {
  std::string out;
  while (!plain.empty()) {
    if (plain.starts_with(kMark)) {
      const std::size_t end = plain.find(kMarkEnd);
      // A mark without its end or with bad digits is no mark: its first character is taken raw
      // below and the scan goes on from the next.
      const std::optional<char32_t> c = end == std::string_view::npos
                                            ? std::nullopt
                                            : Hex(plain.substr(kMark.size(), end - kMark.size()));
      if (c) {
        AppendUtf8(out, *c);
        plain.remove_prefix(end + 1);
        continue;
      }
    }
    // Anything else came from the kernel as it is; it may still hold UTF-8 or stray bytes.
    AppendUtf8(out, TakeRaw(plain));
  }
  return out;
}
