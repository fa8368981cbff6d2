#include "StepTranslation.h"

#include <sys/mman.h>
#include <unistd.h>

#include <BRepCheck_Analyzer.hxx>
#include <Interface_Check.hxx>
#include <Interface_CheckIterator.hxx>
#include <Message_ProgressIndicator.hxx>
#include <Message_ProgressScope.hxx>
#include <STEPControl_Reader.hxx>
#include <StepRepr_RepresentationItem.hxx>
#include <TCollection_HAsciiString.hxx>
#include <TopoDS_Iterator.hxx>
#include <TransferBRep.hxx>
#include <Transfer_TransientProcess.hxx>
#include <XSControl_TransferReader.hxx>
#include <XSControl_WorkSession.hxx>
#include <algorithm>
#include <atomic>
#include <functional>
#include <optional>
#include <sstream>
#include <unordered_map>
#include <utility>

#include "Kernel.h"
#include "MeshingThreads.h"
#include "StepFileBytes.h"
#include "StepStrings.h"
#include "StepStructure.h"
#include "ZORError.h"
#include "ZORSystem.h"
#include "mesh/ShapeBytes.h"
#include "mesh/ShapeMesh.h"

namespace {

using ItemNames = std::unordered_map<const TopoDS_TShape*, std::string>;

// The names that the file gives to its solids, surfaces, curves and points.
ItemNames NamesOfItems(const Handle(Transfer_TransientProcess) & transfer) {
  ItemNames names;
  for (int i = 1; i <= transfer->NbMapped(); ++i) {
    const auto item = Handle(StepRepr_RepresentationItem)::DownCast(transfer->Mapped(i));
    if (item.IsNull() || item->Name().IsNull() || item->Name()->IsEmpty()) continue;
    const TopoDS_Shape shape = TransferBRep::ShapeResult(transfer->MapItem(i));
    const std::string name = DecodedString(item->Name()->ToCString());
    if (!shape.IsNull() && name != "NONE") names.emplace(shape.TShape().get(), name);
  }
  return names;
}

int DimensionOf(const TopoDS_Shape& shape) {
  switch (shape.ShapeType()) {
    case TopAbs_SOLID:
      return 3;
    case TopAbs_SHELL:
    case TopAbs_FACE:
      return 2;
    case TopAbs_WIRE:
    case TopAbs_EDGE:
      return 1;
    default:
      return 0;
  }
}

int CountFailures(const Interface_CheckIterator& checks) {
  int count = 0;
  for (checks.Start(); checks.More(); checks.Next()) count += checks.Value()->HasFailed() ? 1 : 0;
  return count;
}

// Passes the kernel's reports of progress on as steps.
class KernelProgress : public Message_ProgressIndicator {
 public:
  explicit KernelProgress(std::function<void()> advance) : advance_(std::move(advance)) {}
  void Show(const Message_ProgressScope& /*scope*/, const Standard_Boolean /*force*/) override {
    advance_();
  }

 private:
  std::function<void()> advance_;
};

// Turns the file's structure into definitions, each made once.
class DefinitionCollector {
 public:
  DefinitionCollector(ZORStepFile& file, const StepStructure& structure, ItemNames names,
                      std::function<void()> advance)
      : file_(file),
        structure_(structure),
        names_(std::move(names)),
        advance_(std::move(advance)),
        indices_(structure.nodes.size()) {}

  // `node` is a use of a definition, or a definition that nothing uses.
  ZORStepInstance InstanceOf(std::size_t node) {
    const StepNode& use = structure_.nodes[node];
    if (!use.placed) return {{}, IndexOf(node), {}};
    return {use.name, IndexOf(*use.placed),
            kernel::ToTransformation(use.location.Transformation())};
  }

  int BodyCount() const { return bodyCount_; }

 private:
  std::size_t IndexOf(std::size_t node) {
    if (indices_[node]) return *indices_[node];
    const StepNode& made = structure_.nodes[node];
    ZORStepDefinition definition{made.name, {}, {}};
    if (!made.uses.empty()) {
      for (const std::size_t use : made.uses) definition.instances.push_back(InstanceOf(use));
    } else {
      AddBodies(made.shape, definition.bodies);
    }
    indices_[node] = file_.definitions.size();
    file_.definitions.push_back(std::move(definition));
    return file_.definitions.size() - 1;
  }

  void AddBodies(const TopoDS_Shape& shape, std::vector<ZORStepBody>& bodies) {
    if (shape.IsNull()) return;
    if (shape.ShapeType() != TopAbs_COMPOUND && shape.ShapeType() != TopAbs_COMPSOLID) {
      bodies.push_back(BodyOf(shape));
      return;
    }
    for (TopoDS_Iterator members(shape); members.More(); members.Next())
      AddBodies(members.Value(), bodies);
  }

  ZORStepBody BodyOf(const TopoDS_Shape& shape) {
    const auto named = names_.find(shape.TShape().get());
    ++bodyCount_;
    advance_();
    return {
        named == names_.end() ? "" : named->second, DimensionOf(shape), BytesOfShape(shape), {}};
  }

  ZORStepFile& file_;
  const StepStructure& structure_;
  ItemNames names_;
  std::function<void()> advance_;
  std::vector<std::optional<std::size_t>> indices_;  // of each node's definition, once made
  int bodyCount_ = 0;
};

// Checking what the parent will restore proves that it can, and meshing it keeps the cells in its
// order. The mesh is kept as bytes at once, which take no more room than it, and the mesh itself
// let go, so that the meshes of a file are never held twice.
struct MeshedBody {
  bool isSound = false;
  double strayPastSag = 0;  // how far its mesh strays from it beyond the sag, when it does
};

// Starting the kernel's threads costs more than they save on the check of a small body: a screw of
// 25 KB of shape takes some 10 ms, a body of this many bytes some 100 ms.
constexpr std::size_t kLeastBytesCheckedOnThreads = std::size_t{256} << 10;

// A large body that is heavy among the file's is checked on several threads: the kernel's check
// gives the same answer either way.
bool IsSound(const ZORStepBody& body, const TopoDS_Shape& shape, MeshThreads threads) {
  const bool onThreads = body.shape.size() >= kLeastBytesCheckedOnThreads &&
                         AllowedThreads(threads) == MeshThreads::Many;
  return BRepCheck_Analyzer(shape, /*GeomControls=*/true, onThreads).IsValid();
}

bool HasHoles(const ZORBodyMesh& mesh) {
  return std::ranges::any_of(mesh.faces, [](const auto& face) { return face.triangles.empty(); });
}

// A body that is not meshed has no mesh bytes, and only the kernel's check tells whether it is
// sound. A body meshed only to be shown is not checked against its sag, which its mesh does not
// keep to.
MeshedBody CheckAsRestored(const ZORStepBody& body, StepMeshes meshes, MeshThreads threads,
                           std::string& meshBytes) {
  const TopoDS_Shape restored = ShapeOfBytes(body.shape);
  switch (meshes) {
    case StepMeshes::None:
      return {IsSound(body, restored, threads)};
    case StepMeshes::ToShow: {
      const ZORBodyMesh shown = MeshShapeToShow(restored, threads);
      meshBytes = BytesOfMesh(shown);
      return {!HasHoles(shown) && IsSound(body, restored, threads)};
    }
    case StepMeshes::ToMeasure:
      break;
  }
  const CheckedMesh checked = MeshAndCheckShape(restored, threads);
  meshBytes = BytesOfMesh(checked.mesh);
  return {!HasHoles(checked.mesh) && IsSound(body, restored, threads),
          checked.KeepsToSag() ? 0.0 : checked.stray};
}

struct MeshedBodies {
  std::vector<std::string> meshes;  // as bytes, in the order of the file's bodies; empty unmeshed
  int unsound = 0;
  int straying = 0;         // bodies whose meshes stray from them past the sag
  double largestStray = 0;  // of those, in millimetres
};

std::vector<const ZORStepBody*> BodiesOf(const ZORStepFile& file) {
  std::vector<const ZORStepBody*> bodies;
  for (const ZORStepDefinition& definition : file.definitions) {
    for (const ZORStepBody& body : definition.bodies) bodies.push_back(&body);
  }
  return bodies;
}

// The bodies are checked, and meshed as asked, on several threads. Each body is a step of progress.
MeshedBodies CheckBodies(const ZORStepFile& file, StepMeshes meshBodies,
                         const std::function<void()>& advance) {
  const std::vector<const ZORStepBody*> bodies = BodiesOf(file);
  std::vector<std::size_t> sizes(bodies.size());
  std::ranges::transform(bodies, sizes.begin(),
                         [](const ZORStepBody* body) { return body->shape.size(); });
  std::vector<std::string> meshes(bodies.size());
  std::atomic<int> unsound = 0;
  std::vector<double> strays(bodies.size());
  MeshOnThreads(sizes, [&](std::size_t i, MeshThreads threads) {
    const MeshedBody meshed = CheckAsRestored(*bodies[i], meshBodies, threads, meshes[i]);
    if (!meshed.isSound) ++unsound;
    strays[i] = meshed.strayPastSag;
    advance();
  });
  MeshedBodies meshed{std::move(meshes), unsound.load()};
  for (const double stray : strays) {
    if (stray == 0) continue;
    ++meshed.straying;
    meshed.largestStray = std::max(meshed.largestStray, stray);
  }
  return meshed;
}

std::string WarningFor(int failedEntities, const MeshedBodies& meshed) {
  if (failedEntities > 0 || meshed.unsound > 0) {
    return "could be read only in part (faulty entities: " + std::to_string(failedEntities) +
           ", unsound bodies: " + std::to_string(meshed.unsound) + "); measures on it may be wrong";
  }
  if (meshed.straying == 0) return {};
  std::ostringstream text;
  text << "the meshes of " << meshed.straying << " of its bodies stray from their faces by up to "
       << meshed.largestStray << " mm; approximate measures on them may be off by as much";
  return text.str();
}

std::vector<std::string> Refusal(const char* reason) {
  return PiecesOfStepFile(ZORStepFile{{}, {}, reason});
}

// The file with plain strings, in memory that has a path of its own; the file itself when its
// strings need no change.
class PlainFile {
 public:
  explicit PlainFile(const std::string& path) : path_(path) {
    const std::optional<std::string> plain = WithPlainStrings(ReadWholeFile(path));
    if (!plain) return;
    descriptor_ = memfd_create("step", MFD_CLOEXEC);
    if (descriptor_ < 0 || !WriteAll(descriptor_, *plain)) throw ZORError("no memory for the file");
    path_ = "/proc/self/fd/" + std::to_string(descriptor_);
  }
  PlainFile(const PlainFile&) = delete;
  PlainFile& operator=(const PlainFile&) = delete;
  ~PlainFile() {
    if (descriptor_ >= 0) close(descriptor_);
  }

  const std::string& Path() const { return path_; }

 private:
  std::string path_;
  int descriptor_ = -1;
};

}  // namespace

std::vector<std::string> TranslateStepFile(const std::string& path, StepMeshes meshBodies,
                                           const StepAdvance& advance) {
  STEPControl_Reader reader;
  const PlainFile plain(path);
  if (reader.ReadFile(plain.Path().c_str()) != IFSelect_RetDone)
    return Refusal("is not a STEP file, or is cut short or damaged");
  const Handle(XSControl_WorkSession) session = reader.WS();
  const int loadFailures = CountFailures(session->ModelCheckList(/*complete=*/false));
  const bool damaged = loadFailures > 0;
  advance(damaged);

  const Handle(KernelProgress) progress = new KernelProgress([&] { advance(damaged); });
  const int rootCount = reader.NbRootsForTransfer();
  Message_ProgressScope roots(progress->Start(), nullptr, std::max(rootCount, 1));
  for (int root = 1; root <= rootCount; ++root) reader.TransferOneRoot(root, roots.Next());
  if (reader.NbShapes() == 0) return Refusal("holds no geometry that can be read");
  const Handle(Transfer_TransientProcess) transfer = session->TransferReader()->TransientProcess();

  ZORStepFile file;
  const StepStructure structure = StructureOf(reader);
  DefinitionCollector collector(file, structure, NamesOfItems(transfer), [&] { advance(damaged); });
  for (const std::size_t root : structure.roots) file.roots.push_back(collector.InstanceOf(root));
  if (collector.BodyCount() == 0) return Refusal("holds no geometry that can be read");
  MeshedBodies meshed = CheckBodies(file, meshBodies, [&] { advance(damaged); });
  file.warning =
      WarningFor(loadFailures + CountFailures(transfer->CheckList(/*erronly=*/true)), meshed);
  return PiecesOfStepFile(file, std::move(meshed.meshes));
}
