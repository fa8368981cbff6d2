/*
 * Turns saved bytes into blobs through one table, shared by the whole program, from the name of a
 * kind to its reader. A reader takes either one blob's bytes or those of many at once. ReadAll
 * groups its input by kind, calls the readers and puts the results back in the order of the input;
 * Read is the same for a single blob. A kind must be registered before its data is read, or
 * ZORError is thrown.
 */
#include "ZORBlob.h"

#include <functional>
#include <map>
#include <variant>

#include "ZORError.h"

namespace {

using AnyReader = std::variant<ZORBlob::Reader, ZORBlob::ManyReader>;

std::map<std::string, AnyReader, std::less<>>& Readers() {
  // Built on the first call, so a kind may be registered while the static objects of another
  // source file are still being initialised.
  static std::map<std::string, AnyReader, std::less<>> readers;
  return readers;
}

const AnyReader& ReaderOf(std::string_view kind) {
  const auto reader = Readers().find(kind);
  if (reader == Readers().end()) throw ZORError("it holds data of an unknown kind");
  return reader->second;
}

std::vector<std::shared_ptr<const ZORBlob>> ReadOfOneKind(
    const AnyReader& reader, const std::vector<std::string_view>& bytes) {
  if (const auto* many = std::get_if<ZORBlob::ManyReader>(&reader)) return (*many)(bytes);
  std::vector<std::shared_ptr<const ZORBlob>> blobs;
  blobs.reserve(bytes.size());
  for (const std::string_view one : bytes) blobs.push_back(std::get<ZORBlob::Reader>(reader)(one));
  return blobs;
}

}  // namespace

bool ZORBlob::RegisterKind(std::string_view kind, Reader reader) {
  // A later registration replaces the earlier one, even if that was of the other form.
  Readers().insert_or_assign(std::string(kind), reader);
  return true;
}

bool ZORBlob::RegisterKind(std::string_view kind, ManyReader reader) {
  Readers().insert_or_assign(std::string(kind), reader);
  return true;
}

bool ZORBlob::IsKnownKind(std::string_view kind) { return Readers().contains(kind); }

std::shared_ptr<const ZORBlob> ZORBlob::Read(std::string_view kind, std::string_view bytes) {
  return ReadAll({{kind, bytes}}).front();
}

std::vector<std::shared_ptr<const ZORBlob>> ZORBlob::ReadAll(
    const std::vector<std::pair<std::string_view, std::string_view>>& kindsAndBytes) {
  // For the kinds A, B, A this holds A: {0, 2} and B: {1}. The second blob read for A then goes to
  // blobs[2].
  std::map<std::string_view, std::vector<std::size_t>> positionsOfKind;
  for (std::size_t position = 0; position < kindsAndBytes.size(); ++position)
    positionsOfKind[kindsAndBytes[position].first].push_back(position);

  std::vector<std::shared_ptr<const ZORBlob>> blobs(kindsAndBytes.size());
  for (const auto& [kind, positions] : positionsOfKind) {
    std::vector<std::string_view> bytes;
    for (const std::size_t position : positions) bytes.push_back(kindsAndBytes[position].second);
    const std::vector<std::shared_ptr<const ZORBlob>> read = ReadOfOneKind(ReaderOf(kind), bytes);
    // A reader of many may return fewer blobs than it was given, so the size is checked before the
    // loop indexes into them.
    if (read.size() != positions.size()) throw ZORError("it holds data that cannot be read");
    for (std::size_t index = 0; index < positions.size(); ++index) {
      if (!read[index]) throw ZORError("it holds data that cannot be read");
      blobs[positions[index]] = read[index];
    }
  }
  return blobs;
}
