/*
 * Turns the contents of a STEP file into a product document. StepImporter walks the instances from
 * the top: a definition with instances of its own becomes an assembly and is expanded again at
 * each use, while one without becomes a part that is built once and shared. The arrows are dealt
 * with after the walk, because only then is the number of leaf instances known.
 */
#include "ZORStepImport.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <utility>

#include "ZORError.h"
#include "ZORModelBuilder.h"
#include "ZORSystem.h"
#include "ZORUnicodeString.h"

namespace {

// With more instances than this, the arrows of their axis systems would bury the model.
constexpr std::size_t kMostInstancesWithArrows = 100;

// Hands out names that differ from all it gave before.
class SiblingNames {
 public:
  // A file gives a nameless instance its entity's number, which tells a user nothing.
  std::string Give(std::string_view given, const std::string& definitionName) {
    std::string wanted(Trimmed(given));
    const bool isNameless = wanted.empty() || ParseInteger(wanted);
    // The insertion both tests the name and reserves it, so a first use keeps its name unchanged.
    if (!isNameless && taken_.insert(wanted).second) return wanted;

    const std::string stem = isNameless ? definitionName : wanted;
    // The start value counts only when the stem is new. A second "Arm" starts from 1 and becomes
    // "Arm.2", whereas a first nameless instance of "Bolt" starts from 0 and becomes "Bolt.1".
    int& number = lastNumbers_.try_emplace(stem, isNameless ? 0 : 1).first->second;
    std::string name;
    // The file may itself have used a numbered name: if "Arm.2" is taken, the next round tries
    // "Arm.3".
    do {
      name = stem + '.' + std::to_string(++number);
    } while (!taken_.insert(name).second);
    return name;
  }

 private:
  std::set<std::string> taken_;
  std::map<std::string, int> lastNumbers_;
};

std::string NameOf(const ZORStepDefinition& definition) {
  const std::string_view name = Trimmed(definition.name);
  if (!name.empty()) return std::string(name);
  return definition.instances.empty() ? "Part" : "Product";
}

// Each solid becomes a body, and everything else goes into one geometrical set.
void FillPart(ZORModelPart& part, std::vector<ZORStepBody>& bodies) {
  ZORBodyFeature* set = nullptr;
  int solids = 0;
  for (ZORStepBody& body : bodies) {
    // The meshes are moved out of the definition, so a definition can fill a part only once.
    // PartOf sees to that.
    const auto shape = std::make_shared<ZORShape>(shapes::FromBytes(body.shape),
                                                  std::move(body.mesh), std::move(body.meshToShow));
    if (body.dimension == ZORCell::kVolume) {
      // Named solids count too: after a named first solid, a nameless second one is called
      // "Body.2".
      const std::string numbered = ++solids == 1 ? kMainBodyName : "Body." + std::to_string(solids);
      part.AddBody(body.name.empty() ? numbered : body.name).AddFeature(shape);
    } else {
      // The set is made at the first body that is not a solid, so a part of solids alone gets
      // none.
      if (set == nullptr) set = &part.AddGeometricalSet(kMainSetName);
      set->AddFeature(shape, body.name);
    }
  }
}

class StepImporter {
 public:
  StepImporter(ZORStepFile& file, ZORModelBuilder& model, const std::string& path)
      : file_(file), model_(model), path_(path) {}

  void AddInstances(ZORModelProduct& father, const std::vector<ZORStepInstance>& instances,
                    int depth = 1) {
    // The limit also ends the recursion for a definition that contains itself, directly or through
    // others.
    if (depth >= ZORDocument::kDeepestNesting) {
      throw ZORError(path_ + ": its assemblies nest more than " +
                     std::to_string(ZORDocument::kDeepestNesting - 1) +
                     " levels deep, more than this program can hold");
    }
    // Names need to differ only among the children of one father, so each call starts afresh.
    SiblingNames names;
    for (const ZORStepInstance& instance : instances) {
      const ZORStepDefinition& definition = file_.definitions.at(instance.definition);
      const std::string name = names.Give(instance.name, NameOf(definition));
      if (definition.instances.empty()) {
        father.AddInstance(name, PartOf(instance.definition), instance.position);
        // Counts instances, not parts: an assembly with three bolts that is used twice adds six.
        ++leafCount_;
      } else {
        AddInstances(father.AddAssembly(name, instance.position), definition.instances, depth + 1);
      }
    }
  }

  void HideArrowsOfLargeModel() {
    if (leafCount_ <= kMostInstancesWithArrows) return;
    for (const auto& [definition, part] : parts_) part->GetOriginAxisSystem()->SetHidden(true);
  }

 private:
  ZORModelPart& PartOf(std::size_t definition) {
    // A reference into the map, so that the assignment below is what later instances of this
    // definition find.
    ZORModelPart*& part = parts_[definition];
    if (part == nullptr) {
      part = &model_.AddPart(NameOf(file_.definitions[definition]));
      FillPart(*part, file_.definitions[definition].bodies);
    }
    return *part;
  }

  ZORStepFile& file_;
  ZORModelBuilder& model_;
  const std::string& path_;
  std::map<std::size_t, ZORModelPart*> parts_;
  std::size_t leafCount_ = 0;
};

}  // namespace

ZORDocument_var ImportStepFile(const std::string& path, const ZORStepOptions& options) {
  return ImportStepModel(ReadStepFile(path, options), path);
}

ZORDocument_var ImportStepModel(ZORStepFile file, const std::string& path) {
  const ZORStepDefinition& first = file.definitions.at(file.roots.front().definition);
  // A single unmoved assembly becomes the document's root itself. Otherwise the roots go below a
  // new product named after the file, "gear" for "gear.stp", which also preserves the position of
  // a root that is moved.
  const bool isOneAssembly = file.roots.size() == 1 && !first.instances.empty() &&
                             file.roots.front().position.IsIdentity();

  ZORModelBuilder model = ZORModelBuilder::NewProductDocument(
      isOneAssembly ? NameOf(first) : std::filesystem::path(path).stem().string());
  StepImporter importer(file, model, path);
  importer.AddInstances(model.Root(), isOneAssembly ? first.instances : file.roots);
  importer.HideArrowsOfLargeModel();
  // Comes after the last change to the model, the hiding of arrows included, so that a fresh
  // import does not count as modified.
  model.Document()->MarkUnmodified();
  if (!file.warning.empty()) ReportProblem(file.warning);
  return model.Document();
}
