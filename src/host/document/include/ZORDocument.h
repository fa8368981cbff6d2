#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ZORDocumentEvents.h"
#include "ZORDocumentInterfaces.h"

class ZOR3DBagRep;
class ZORContainer;
class ZORDocumentObject;
class ZORFeature;
class ZORUndoHistory;
struct ZORDocumentContents;

inline constexpr std::string_view kPartDocumentType = "ZORPart";
inline constexpr std::string_view kProductDocumentType = "ZORProduct";
inline constexpr std::string_view kDrawingDocumentType = "ZORDrawing";
inline constexpr std::string_view kAnalysisDocumentType = "ZORAnalysis";

// Owns a model and its annotations. The parts of an assembly lie in the assembly's own document.
// `IsA` gives the document's type. Letting go of the last handle closes it.
class ZORDocument : public ZORIDocRoots, public ZORIDocEvents {
  ZOR_CLASS(ZORDocument, ZORBaseUnknown)

  // Raised by each object's Redraw, and after an undo or a redo: the tree must be drawn again.
  static constexpr std::string_view kTreeChangedEvent = "ZORTreeChangedNotification";
  // A feature has fewer fathers than this. The walks of a document go down the stack, and this
  // depth leaves them room; an import refuses a deeper model, so that whatever is saved opens.
  static constexpr int kDeepestNesting = 5000;

  // An empty document with its root container ("ZORPrtCont" in a part, else "ZORProdCont").
  static ZORVar<ZORDocument> New(std::string_view type);
  // Throws a ZORError whose text is one line naming the file. No open document is touched.
  static ZORVar<ZORDocument> Open(const std::string& path);
  // Whether the file starts as a saved document does.
  static bool IsDocumentFile(const std::string& path);
  // Replaces the file whole or not at all. Throws a ZORError as Open does.
  void Save(const std::string& path);

  ~ZORDocument() override;

  const std::string& GetType() const { return IsA(); }
  // Where the document was last opened or saved; empty before.
  const std::string& GetPath() const;
  // Whether anything changed since then, or since MarkUnmodified.
  bool IsModified() const;
  void MarkUnmodified();
  // Rises with every change of any object, undo and redo included.
  std::uint64_t GetRevision() const;

  // Holds the model.
  ZORContainer& GetRootContainer() const;
  // Answers ZORICatalogManager, and holds nothing.
  ZORIContainer_var GetStartUpContainer() const;
  // The object whose redraw redraws the whole tree.
  ZORContainer* GetCompoundContainer() const;
  std::vector<ZORContainer*> GetContainers() const;
  // The oldest container of that late type, or null.
  ZORContainer* FindContainer(std::string_view lateType) const;
  ZORContainer& CreateContainer(std::string_view lateType);

  // A new feature of a registered late type in `container` (the root container when null), as the
  // last child of `father`. Throws ZORError for an unknown type.
  ZORFeature& CreateFeature(std::string_view lateType, const std::string& name,
                            ZORFeature* father = nullptr, ZORContainer* container = nullptr);
  template <class T>
  T& Create(std::string_view lateType, const std::string& name, ZORFeature* father = nullptr,
            ZORContainer* container = nullptr) {
    return dynamic_cast<T&>(CreateFeature(lateType, name, father, container));
  }

  // The root product or the part; null before SetRoot.
  ZORFeature* GetRoot() const;
  void SetRoot(ZORFeature& root);

  ZORUndoHistory& GetHistory();

  // What a viewer shows of the document: the root's rep and one bag for each container. It is built
  // on first need and kept up to date from then on. It stands for no object, so a pick in it gives
  // a path that starts at the root or at a container.
  ZOR3DBagRep& GetSceneRep();

  std::vector<ZORBaseUnknown_var> GiveDocRoots() const override;
  std::string_view GetRedrawEvent() const override;

 private:
  friend class ZORChangeSet;
  friend class ZORDocumentObject;
  friend class ZORDocumentReader;
  friend class ZORDocumentWriter;
  friend class ZORFeature;
  friend class ZOROsmSUHandler;
  friend class ZORUndoHistory;

  explicit ZORDocument(std::string_view type);
  // Gives a new object its identity and its place.
  void Adopt(ZORDocumentObject& object, const std::string& name, const ZORContainer* container);
  // Puts the reps of the root and of the containers into the scene, when there is one.
  void MendScene();
  // Draws the annotations again, since their look depends on whether their links resolve.
  void RedrawAnnotations();

  std::unique_ptr<ZORDocumentContents> contents_;
};
using ZORDocument_var = ZORVar<ZORDocument>;

// The document of a linkable object, or the document itself; null for anything else.
ZORDocument* GetDocumentOf(const ZORBaseUnknown_var& object);
