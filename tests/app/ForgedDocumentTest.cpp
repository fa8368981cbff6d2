#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ReadAnyDocument.h"
#include "RunProgram.h"
#include "ZORModelBuilder.h"
#include "ZORScope.h"

namespace {

using testing::HasSubstr;

// The document "model", a plate and a ball, as bytes that anyone may change and sign anew.
class ForgedDocumentTest : public testing::Test {
 protected:
  ForgedDocumentTest() {
    ZORModelBuilder model;
    model.AddSolid("Plate", shapes::Box({}, {100, 60, 10}));
    partId_ = model.AddSolid("Ball", shapes::Sphere({50, 30, 45}, 10)).part.GetId();
    model.Document()->Save(ScratchPath("model"));
    body_ = BodyOfDocumentFile(ReadWholeFile(ScratchPath("model")));
  }

  // The bytes of the stored shapes, which come first, from the first kind's name to the objects.
  std::pair<std::size_t, std::size_t> ShapeBytes() const {
    const std::size_t first = body_.find("Shape");
    return {first, body_.find("ASMPRODUCT")};
  }

  ZORDocumentObject::Id partId_ = 0;
  std::string body_;
};

TEST_F(ForgedDocumentTest, TheProgramRefusesARootThatIsNotTheModelsInOneLine) {
  ASSERT_LT(partId_, 128U);
  const std::pair<ZORDocumentObject::Id, const char*> cases[] = {
      {0, "do not fit together"}, {99, "do not fit together"}, {partId_, "root is not a product"}};
  for (const auto& [root, reason] : cases) {
    SCOPED_TRACE(root);
    std::string forged = body_;
    forged.back() = static_cast<char>(root);
    WriteFileAtomically(ScratchPath("forged"), DocumentFileOfBody(forged));
    for (const char* command : {"tree forged", "play forged - </dev/null"}) {
      const ProgramRun run = RunProgram(command);
      EXPECT_EQ(run.status, 2);
      EXPECT_EQ(run.output, "");
      EXPECT_THAT(run.errors, HasSubstr(reason));
      EXPECT_EQ(std::ranges::count(run.errors, '\n'), 1);
    }
  }
}

TEST_F(ForgedDocumentTest, ADamagedStoredShapeIsRefusedInOneLineOrOpens) {
  constexpr std::size_t kForgeries = 80;
  const ZORProblemHandler earlier = SetProblemHandler([](const std::string&) {});
  const ScopeExit restore([&] { SetProblemHandler(earlier); });
  const auto [first, end] = ShapeBytes();
  ASSERT_LT(first, end);
  int refusedShapes = 0;
  for (std::size_t forgery = 0; forgery < kForgeries; ++forgery) {
    // Values that the kernel's reader takes for kinds, orientations, counts and numbers.
    constexpr unsigned char kBytes[] = {0x00, 0x07, 0x7F, 0xFF};
    std::string forged = body_;
    const std::size_t at = first + (forgery * 7919) % (end - first);
    forged[at] = static_cast<char>(kBytes[forgery % std::size(kBytes)]);
    try {
      UseDocument(*ZORDocumentReader::Read(DocumentFileOfBody(forged)));
    } catch (const ZORError& error) {
      const std::string text = error.what();
      EXPECT_EQ(text.find('\n'), std::string::npos) << text;
      if (text.find("stored shape is damaged") != std::string::npos) ++refusedShapes;
    }
  }
  EXPECT_GT(refusedShapes, 0);
}

TEST(NamePrintingTest, TheTreeShowsNoControlCharacterOfAName) {
  ZORModelBuilder model;
  model.AddSolid("Bell\x1B[31mRed\n\u0085", shapes::Box({}, {1, 1, 1}));
  model.Document()->Save(ScratchPath("named"));
  EXPECT_EQ(RunProgram("tree named").output, "Bell\uFFFD[31mRed\uFFFD\uFFFD.1\n");
}

}  // namespace
