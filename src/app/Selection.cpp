/*
 * Turns the text of a selection into a path to an element or an instance of a model.
 * ParseSelection works on the text alone and takes off the HOW first, then reads a product path or
 * hands the rest to ParseElement. ResolveSelection needs the document and decides by the kind:
 * without one it looks up an instance, with one it takes the nearest element within the pick
 * tolerance. It does not read the HOW, which is left to the caller. Bad input is reported as a
 * Refusal that quotes the whole selection where there is one.
 */
#include "Selection.h"

#include <algorithm>
#include <array>
#include <utility>

#include "ModelFile.h"
#include "Refusal.h"
#include "ZORDocument.h"
#include "ZORModelProduct.h"
#include "ZORRep.h"
#include "ZORUnicodeString.h"

namespace {

template <class Value>
struct Word {
  std::string_view text;
  Value value;
};

// Every kind needs its word here, since KindWord uses what it finds without a check for the end.
constexpr std::array<Word<ZORSelectionKind>, 5> kKinds{{
    {"vertex", ZORSelectionKind::Vertex},
    {"edge", ZORSelectionKind::Edge},
    {"face", ZORSelectionKind::Face},
    {"body", ZORSelectionKind::Body},
    {"part", ZORSelectionKind::Part},
}};

// 'infinite' sets the extent and leaves the mode at its default; the other words set the mode and
// leave the extent.
constexpr std::array<Word<SelectionHow>, 6> kHows{{
    {"infinite", {.extent = ZORExtent::Infinite}},
    {"centre", {ZORMeasSelectionMode::ArcCenter}},
    {"limit", {ZORMeasSelectionMode::EdgeLimits}},
    {"edge-only", {ZORMeasSelectionMode::EdgeOnly}},
    {"surface-only", {ZORMeasSelectionMode::SurfaceOnly}},
    {"whole", {ZORMeasSelectionMode::WholeElement}},
}};

constexpr std::string_view kRootWord = "product";
constexpr std::string_view kProductPrefix = "product=";

std::string_view KindWord(ZORSelectionKind kind) {
  return std::ranges::find(kKinds, kind, &Word<ZORSelectionKind>::value)->text;
}

// Gives the value of an exactly matching word, or nothing. Case counts, so 'Edge' is no kind.
template <class Value, std::size_t Count>
std::optional<Value> Meaning(const std::array<Word<Value>, Count>& words, std::string_view text) {
  const auto word = std::ranges::find(words, text, &Word<Value>::text);
  return word == words.end() ? std::nullopt : std::optional(word->value);
}

template <class Words>
std::string Listed(const Words& words) {
  std::string list;
  for (const auto& word : words) list += (list.empty() ? "" : ", ") + std::string(word.text);
  return list;
}

// Quotes the text as it was given, which ParseSelection stores before it cuts anything off.
[[noreturn]] void Refuse(const Selection& selection, const std::string& reason) {
  throw Refusal(ExitStatus::BadInput, "selection '" + selection.text + "': " + reason);
}

void ParseElement(std::string_view text, Selection& selection) {
  const std::size_t at = text.find('@');
  if (at == std::string_view::npos)
    Refuse(selection, "write KIND@X,Y,Z[:HOW], product=NAME/NAME or product");
  selection.kind = Meaning(kKinds, text.substr(0, at));
  if (!selection.kind) Refuse(selection, "KIND is one of " + Listed(kKinds));
  // A known HOW has been cut off by now, so a colon that is left means an unknown one. Tested
  // before the point, or 'edge@1,2,3:middle' would be blamed on its numbers.
  if (text.find(':') != std::string_view::npos) Refuse(selection, "HOW is one of " + Listed(kHows));
  const std::optional<ZORMathPoint> point = ParsePoint(text.substr(at + 1));
  if (!point) Refuse(selection, "the point needs three numbers, X,Y,Z");
  selection.point = *point;
}

}  // namespace

std::optional<ZORMathPoint> ParsePoint(std::string_view text) {
  const std::vector<std::string_view> pieces = Split(text, ',');
  // Exactly three pieces are needed: '1,2' and '1,2,3,4' both give nothing, as does a piece that
  // is not a number.
  if (pieces.size() != 3) return std::nullopt;
  const auto x = ParseReal(pieces[0]);
  const auto y = ParseReal(pieces[1]);
  const auto z = ParseReal(pieces[2]);
  if (!x || !y || !z) return std::nullopt;
  return ZORMathPoint(*x, *y, *z);
}

Selection ParseSelection(std::string_view text) {
  Selection selection{std::string(text)};
  // The name of an instance may hold a colon too, so only a known word counts as a HOW.
  const std::size_t colon = text.rfind(':');
  // 'edge@1,2,3:centre' gives the HOW 'centre' and leaves 'edge@1,2,3'. In 'product=A:1/B' the
  // text after the colon is '1/B', which is no HOW, so the path stays whole.
  if (colon != std::string_view::npos) selection.how = Meaning(kHows, text.substr(colon + 1));
  if (selection.how) text = text.substr(0, colon);

  if (text.starts_with(kProductPrefix)) {
    selection.productPath = text.substr(kProductPrefix.size());
    if (selection.productPath.empty()) Refuse(selection, "the instance's path is missing");
  } else if (text != kRootWord) {
    ParseElement(text, selection);
  }
  return selection;
}

ZORModelProduct& FindInstance(const ZORDocument& document, std::string_view path) {
  // The cast also gives null for a root of another type, such as a single part, which is then
  // refused as no assembly.
  auto* root = dynamic_cast<ZORModelProduct*>(document.GetRoot());
  if (root == nullptr)
    throw Refusal(ExitStatus::BadInput, "the model is no assembly, so it has no product");
  if (ZORModelProduct* product = root->FindProduct(path)) return *product;
  throw Refusal(ExitStatus::BadInput, "the model has no instance '" + std::string(path) +
                                          "'; `torrimex tree` lists them");
}

double PickTolerance(ZORDocument& document) {
  auto* root = dynamic_cast<ZORModelFeature*>(document.GetRoot());
  const ZORRep* rep = root != nullptr ? root->GetRep() : nullptr;
  // Without a shape or with an empty box the size counts as zero, and the least tolerance applies.
  // That floor also keeps very small models pickable.
  const double size = rep != nullptr && !rep->GetBox().IsEmpty() ? rep->GetBox().Diagonal() : 0.0;
  return std::max(kPickToleranceRatio * size, kLeastPickTolerance);
}

ZORPathElement_var ResolveSelection(ZORDocument& document, const Selection& selection) {
  Require3DModel(document);
  // ParseElement sets a kind or refuses, so a selection without one can only be a product.
  if (!selection.kind) return PathTo(FindInstance(document, selection.productPath));
  const ZORNearestElement nearest = FindNearest(document, *selection.kind, selection.point);
  if (!nearest.path) Refuse(selection, "the model shows no element of that kind");
  const double tolerance = PickTolerance(document);
  // A distance equal to the tolerance is still accepted. The message gives both lengths, so that
  // the writer of the selection can see how far the point is off.
  if (nearest.distance > tolerance) {
    Refuse(selection, "the nearest " + std::string(KindWord(*selection.kind)) + " is " +
                          FormatGeneral(nearest.distance) + " mm away, farther than the pick " +
                          "tolerance of " + FormatGeneral(tolerance) + " mm (" +
                          FormatGeneral(100 * kPickToleranceRatio) + " % of the model's size)");
  }
  return nearest.path;
}
