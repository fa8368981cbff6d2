/*
 * Reads catalogs of start-ups from text files and makes features from them. FindCatalog parses a
 * file when it is first asked for and keeps the result until exit, and the lookups of start-ups go
 * through it. A handler looks its start-up up when constructed; a failure shows only later, as
 * E_FAIL from Instanciate. The features made point back to their start-up, where ZORFeature finds
 * which attributes are lists and which integers have defaults.
 */
#include "ZORFeatureCatalog.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>

#include "ZORContainer.h"
#include "ZORDocument.h"
#include "ZORError.h"
#include "ZORFeature.h"
#include "ZORStartUp.h"
#include "ZORSystem.h"
#include "ZORUnicodeString.h"

namespace {

using Catalog = std::map<std::string, ZORStartUp, std::less<>>;
using Words = std::vector<std::string_view>;

constexpr std::array<std::string_view, 5> kKinds{"integer", "real", "string", "feature", "link"};

// NAME KIND [FEATURE-KIND] [list | default N]; only a feature attribute names the kind of what
// it holds.
std::optional<ZORAttributeDeclaration> ParseDeclaration(Words words) {
  // Anything malformed gives nullopt, which ReadCatalog turns into an error with the line's
  // number.
  if (words.size() < 2 || std::ranges::count(kKinds, words[1]) == 0) return std::nullopt;
  ZORAttributeDeclaration declaration;
  // The kind is taken out once read, so the rest has the same shape for all attributes: "A feature
  // B list" stores B and goes on as "A feature list". The words list and default can therefore not
  // name a kind.
  if (words[1] == "feature" && words.size() >= 3 && words[2] != "list" && words[2] != "default") {
    declaration.featureKind = words[2];
    words.erase(words.begin() + 2);
  }
  if (words.size() == 2) return declaration;
  if (words.size() == 3 && words[2] == "list") {
    declaration.isList = true;
    return declaration;
  }
  if (words.size() != 4 || words[2] != "default") return std::nullopt;
  const std::optional<int> value = ParseInteger(words[3]);
  if (!value) return std::nullopt;
  declaration.defaultInteger = *value;
  return declaration;
}

Catalog ReadCatalog(const std::string& fileName) {
  const std::string path = ResourcePath("features/" + fileName);
  const std::string text = ReadWholeFile(path);
  Catalog catalog;
  ZORStartUp* startUp = nullptr;
  int lineNumber = 0;
  for (const std::string_view line : Split(text, '\n')) {
    ++lineNumber;
    // The words are views into text, so whatever the catalog keeps has to be copied out of them.
    const Words words = SplitWords(line);
    if (words.empty() || words[0].starts_with('#')) continue;
    if (words.size() == 2 && words[0] == "startup") {
      const std::string name(words[1]);
      // The pointer stays good while more start-ups are added, since map nodes do not move. A
      // repeated name starts again without its earlier attributes.
      startUp = &(catalog[name] = {.catalog = fileName, .name = name});
    } else if (const auto declaration = ParseDeclaration(words); declaration && startUp) {
      // The first declaration of a name wins, as emplace leaves an existing entry alone. An
      // attribute before the first start-up has nowhere to go and is an error.
      startUp->attributes.emplace(words[0], *declaration);
    } else {
      throw ZORError(path + ":" + std::to_string(lineNumber) + ": not a start-up or an attribute");
    }
  }
  return catalog;
}

// Null for a catalog that cannot be read. The name may come from a file, so it must not be a path.
const Catalog* FindCatalog(std::string_view fileName) {
  // Never freed: features that static handles hold still point into it at exit.
  static auto& catalogs = *new std::map<std::string, Catalog, std::less<>>;
  // Only catalogs that were read are remembered; a missing or damaged one is tried again at the
  // next call.
  if (const auto known = catalogs.find(fileName); known != catalogs.end()) return &known->second;
  if (fileName.find('/') != std::string_view::npos) return nullptr;
  // A name that a document gives may be anything; only a catalog that is there but damaged is news.
  std::error_code failure;
  // The overload with an error code returns false for a path it cannot examine, where the other
  // one would throw.
  if (!std::filesystem::is_regular_file(ResourcePath("features/" + std::string(fileName)), failure))
    return nullptr;
  try {
    // The catalog is read in full before it is added, so a failure leaves no half-read entry
    // behind.
    return &catalogs.emplace(fileName, ReadCatalog(std::string(fileName))).first->second;
  } catch (const ZORError& error) {
    ReportProblem(error.what());
    return nullptr;
  }
}

}  // namespace

// The result may be kept as a plain pointer, because catalogs are neither freed nor changed once
// read.
const ZORStartUp* ZORStartUp::Find(std::string_view catalog, std::string_view name) {
  const Catalog* startUps = FindCatalog(catalog);
  if (!startUps) return nullptr;
  const auto found = startUps->find(name);
  return found == startUps->end() ? nullptr : &found->second;
}

bool ZORStartUp::IsCatalogReadable(std::string_view catalog) {
  return FindCatalog(catalog) != nullptr;
}

const ZORAttributeDeclaration* ZORStartUp::Find(std::string_view attribute) const {
  const auto found = attributes.find(attribute);
  return found == attributes.end() ? nullptr : &found->second;
}

// The feature belongs to no document yet; Instanciate has one adopt it.
ZORVar<ZORFeature> ZORStartUp::MakeFeature() const {
  ZORVar<ZORFeature> feature = MakeRef<ZORFeature>();
  feature->SetLateType(name);
  feature->startUp_ = this;
  return feature;
}

ZOROsmSUHandler::ZOROsmSUHandler(std::string_view startUp, std::string_view /*clientId*/,
                                 std::string_view catalog)
    : startUp_(ZORStartUp::Find(catalog, startUp)) {}

ZOROsmSUHandler::ZOROsmSUHandler(std::string_view path, std::string_view /*clientId*/) {
  // Names the pieces between backquotes, with Count as the number required: "x`S`1`C`y" has five
  // and looks for start-up S in catalog C. Any other number of pieces finds no start-up.
  enum Piece { Before, StartUp, Number, CatalogName, After, Count };
  const Words pieces = Split(path, '`');
  if (pieces.size() == Count) startUp_ = ZORStartUp::Find(pieces[CatalogName], pieces[StartUp]);
}

std::string ZOROsmSUHandler::GetStartUpName() const { return startUp_ ? startUp_->name : ""; }

HRESULT ZOROsmSUHandler::Instanciate(ZORISpecObject_var& feature,
                                     const ZORIContainer_var& container,
                                     const std::string& name) const {
  // Cleared first, so that after a failure the caller does not hold on to an earlier feature.
  feature = nullptr;
  const ZORContainer* holder = Query<ZORContainer>(container);
  if (!startUp_ || !holder || holder->IsRemoved()) return E_FAIL;
  const ZORVar<ZORFeature> made = startUp_->MakeFeature();
  holder->GetDocument()->Adopt(*made, name, holder);
  feature = made;
  return S_OK;
}

void ZOROsmSetInstantiationName(const ZORISpecObject_var& feature, const std::string& name) {
  if (auto* instance = Query<ZORFeature>(feature)) instance->SetInstantiationName(name);
}
