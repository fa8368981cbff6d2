/*
 * Gives the document tests a fixture whose document has a root block and a measure container,
 * along with helpers that add features and wrap changes in undoable steps. A block keeps its shape
 * as a blob of letters, and a face can be had while its letter is in that blob. The fixture counts
 * live objects when it is constructed and again after letting the document go, so a reference
 * still held at that point fails the test.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ZORBlob.h"
#include "ZORContainer.h"
#include "ZORDocument.h"
#include "ZORFeature.h"
#include "ZORFeatureCatalog.h"
#include "ZORSubObject.h"
#include "ZORUndoHistory.h"

// One letter for each face of a block.
struct FaceLetters : ZORBlob {
  explicit FaceLetters(std::string_view text) : letters(text) {}
  std::string GetKind() const override { return "FaceLetters"; }
  std::string Serialize() const override { return letters; }

  std::string letters;
  // Registering during static initialisation lets a blob be rebuilt from its bytes by kind name
  // before any test opens a file.
  static inline const bool kRegistered =
      RegisterKind("FaceLetters", [](std::string_view bytes) -> std::shared_ptr<const ZORBlob> {
        return std::make_shared<FaceLetters>(bytes);
      });
};

// The least that a model feature can be: a shape, and faces that are made on demand.
class Block : public ZORFeature {
 public:
  void SetFaces(std::string_view letters) {
    SetBlob("Shape", std::make_shared<FaceLetters>(letters));
  }

 protected:
  ZORILinkableObject_var MakeSubObject(std::string_view name) override {
    struct Face : ZORSubObject {
      Face(Block& block, std::string_view name) : ZORSubObject(block, std::string(name)) {}
    };
    // The shape is read anew for each face made: with "abc" the name "b" gives a face, and after
    // SetFaces("ac") it gives null.
    const auto shape = GetBlob("Shape");
    if (!shape || shape->Serialize().find(name) == std::string::npos) return nullptr;
    return MakeRef<Face>(*this, name);
  }
};

// A document with a root block and a container of measures. No object may outlive a test.
class BlockDocument : public testing::Test {
 protected:
  void SetUp() override {
    ZORDocumentObject::RegisterType<Block>("Block");
    document_ = ZORDocument::New(kProductDocumentType);
    document_->SetRoot(document_->CreateFeature("Block", "Root"));
    document_->CreateContainer(kMeasureContainerType);
  }
  void TearDown() override {
    document_ = nullptr;
    EXPECT_EQ(ZORBaseUnknown::LiveCount(), objectsBefore_);
  }

  ZORFeature& Root() { return *document_->GetRoot(); }
  ZORContainer& Measures() { return *document_->FindContainer(kMeasureContainerType); }
  ZORUndoHistory& History() { return document_->GetHistory(); }

  ZORVar<Block> AddBlock(const std::string& name, ZORFeature* father = nullptr) {
    Block& block = document_->Create<Block>("Block", name, father ? father : &Root());
    block.SetFaces("abc");
    return &block;
  }
  ZORVar<ZORFeature> Instantiate(std::string_view startUp, const std::string& name = {}) {
    ZORISpecObject_var feature;
    ZOROsmSUHandler(startUp, "", kMeasureCatalog).Instanciate(feature, &Measures(), name);
    return feature;
  }
  template <class Change>
  void Step(Change change) {
    // If the change throws, Commit is not reached, and the transaction takes its changes back on
    // destruction.
    ZORTransaction transaction(*document_, "Step");
    change();
    transaction.Commit();
  }

  const std::size_t objectsBefore_ = ZORBaseUnknown::LiveCount();
  ZORDocument_var document_;
};
