/*
 * Checks how STEP text becomes a document: units, names, shared parts, nesting depth, and what is
 * refused or warned about. A test builds its text in memory or reads an example, damages it where
 * needed, and gives it to the fixture, which writes it to a scratch file and imports that. A
 * refusal arrives as a ZORError, while lesser troubles go to the problem handler and gather in
 * warnings_. The nesting test passes the importer a ready ZORStepFile instead of text.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "MathChecks.h"
#include "StepText.h"
#include "TestEnvironment.h"
#include "ZORError.h"
#include "ZORModelBuilder.h"
#include "ZORStepImport.h"
#include "ZORSystem.h"

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

class StepImportTest : public testing::Test {
 protected:
  // Runs before the members are destroyed, so the handler that writes into warnings_ is replaced
  // while that vector still exists. For the same reason earlierHandler_, whose initialiser
  // installs the handler, is declared after warnings_.
  ~StepImportTest() override { SetProblemHandler(earlierHandler_); }

  ZORModelBuilder Import(const std::string& text, const ZORStepOptions& options = {}) {
    WriteFileAtomically(path_, text);
    return ZORModelBuilder(ImportStepFile(path_, options));
  }

  // Empty when the file opens.
  std::string RefusalOf(const std::string& text, const ZORStepOptions& options = {}) {
    // Catches ZORError alone; another exception leaves the function and fails the test. The form
    // of the message, one line with the path first, is checked here, so callers look at the
    // wording only.
    try {
      Import(text, options);
      return {};
    } catch (const ZORError& error) {
      EXPECT_THAT(error.what(), AllOf(StartsWith(path_), Not(HasSubstr("\n"))));
      return error.what();
    }
  }

  std::string path_ = ScratchPath("model.step");
  std::vector<std::string> warnings_;
  ZORProblemHandler earlierHandler_ =
      SetProblemHandler([this](const std::string& text) { warnings_.push_back(text); });
};

std::string Replaced(std::string text, const std::string& old, const std::string& replacement) {
  // Changes the first occurrence alone. When old is absent, find gives npos and replace throws
  // std::out_of_range, so a test cannot go on with unchanged text.
  return text.replace(text.find(old), old.size(), replacement);
}

// The part of the instance at `path`; null, with a failure, when there is none.
const ZORModelPart* PartAt(const ZORModelBuilder& model, const std::string& path) {
  const ZORModelProduct* product = model.Root().FindProduct(path);
  EXPECT_NE(product, nullptr) << path;
  const ZORModelPart* part = product ? product->GetPart() : nullptr;
  EXPECT_TRUE(!product || part) << path;
  return part;
}

std::string FirstBodyNameOf(const ZORModelPart* part) {
  if (!part || part->GetBodyFeatures().empty()) return {};
  return part->GetBodyFeatures().front()->GetAlias();
}

std::vector<std::string> NamesBelow(const ZORModelProduct& father) {
  std::vector<std::string> names;
  for (const ZORModelProduct* child : father.GetChildProducts()) names.push_back(child->GetAlias());
  return names;
}

TEST_F(StepImportTest, GivesMillimetresWhateverTheUnit) {
  // The size is the length of one file unit in millimetres. In inches the ball must centre on 1003
  // * 25.4 = 25476.2 mm, and dividing its volume by the size cubed lets one tolerance serve the
  // three units.
  for (const auto& [unit, size] : {std::pair{step_text::kMillimetre, 1.0},
                                   {step_text::kInch, 25.4},
                                   {step_text::kMetre, 1000.0}}) {
    const ZORModelBuilder model = Import(step_text::Store(1, 1, unit));
    const ZORMeasuredVolume ball = model.Root().GetVolume().value();
    EXPECT_NEAR(ball.volume / std::pow(size, 3), 4 * ZORPI / 3, 1e-6);
    EXPECT_TRUE(IsNear(ball.centre, {1003 * size, 0, 0}, 1e-6 * size));
  }
  EXPECT_THAT(warnings_, ElementsAre());
}

TEST_F(StepImportTest, KeepsNamesMakesThemUniqueAndSharesParts) {
  // Two racks of three balls, all written with one name. Within a rack the first keeps it and the
  // others get .2 and .3; the next rack starts afresh, as names need to differ between brothers
  // only.
  const ZORModelBuilder model =
      Import(step_text::Store(2, 3, step_text::kMillimetre, R"(Bille \X2\00E9\X0\)"));
  EXPECT_EQ(model.Root().GetAlias(), "Store");
  EXPECT_THAT(NamesBelow(model.Root()), ElementsAre("Rack.1", "Rack.2"));
  EXPECT_THAT(NamesBelow(*model.Root().FindProduct("Rack.2")),
              ElementsAre("Bille é", "Bille é.2", "Bille é.3"));

  const ZORModelPart* part = PartAt(model, "Rack.1/Bille é");
  ASSERT_NE(part, nullptr);
  EXPECT_EQ(PartAt(model, "Rack.2/Bille é.3"), part);
  EXPECT_EQ(part->GetAlias(), "Ball");
  EXPECT_EQ(FirstBodyNameOf(part), "Core");
  EXPECT_EQ(part->GetOriginAxisSystem()->GetDefinition(), ZORMathOIJK);
}

// Some writers give a part its solid through one mapped item of a representation of no product:
// the solid then carries the mapping's place, and the part keeps its name all the same.
TEST_F(StepImportTest, NamesAPartWhoseShapeIsOneMovedMappedItem) {
  // The ball's representation and solid, without its product.
  const std::string ball = step_text::kBall;
  // Keeps the ball's text from #25 on, which drops the product records before it. #47 maps #25,
  // and #46 moves it from the place #13 to #48, whose z of 5 must show in the centre below.
  std::string text = std::string(step_text::kHeader) + step_text::kMillimetre +
                     step_text::kContexts + ball.substr(ball.find("#25=")) + R"(
#40=PRODUCT('Peg','Peg','',(#6));
#41=PRODUCT_DEFINITION_FORMATION('','',#40);
#42=PRODUCT_DEFINITION('design','',#41,#7);
#43=PRODUCT_DEFINITION_SHAPE('','',#42);
#44=SHAPE_DEFINITION_REPRESENTATION(#43,#45);
#45=SHAPE_REPRESENTATION('',(#13,#46),#4);
#46=MAPPED_ITEM('',#47,#48);
#47=REPRESENTATION_MAP(#13,#25);
#48=AXIS2_PLACEMENT_3D('',#49,#11,#12);
#49=CARTESIAN_POINT('',(0.,0.,5.));
)";
  step_text::AddRow(text, 100, "Row", {"#42", "#45"}, 2, 3, "");
  const ZORModelBuilder model = Import(text + "ENDSEC;\nEND-ISO-10303-21;\n");
  EXPECT_EQ(model.Root().GetAlias(), "Row");
  EXPECT_THAT(NamesBelow(model.Root()), ElementsAre("Peg.1", "Peg.2"));
  const ZORModelPart* part = PartAt(model, "Peg.2");
  ASSERT_NE(part, nullptr);
  EXPECT_EQ(part->GetAlias(), "Peg");
  EXPECT_TRUE(IsNear(model.Root().GetVolume().value().centre, {4.5, 0, 5}, 1e-6));
}

TEST_F(StepImportTest, DecodesEveryEncodingOfANameIntoUtf8AndKeepsNoControlCharacter) {
  // The S form adds 128 to the next character: i is 0x69 and gives 0xE9, é. The X2 form holds
  // UTF-16, so D83D DE00 is the surrogate pair of U+1F600. A lone byte E9 is not valid UTF-8 and
  // is read as Latin-1. An X2 run left open still counts, and the control characters 00 and 1B
  // become U+FFFD.
  const std::pair<std::string, std::string> cases[] = {
      {R"(\X2\4E2D6587\X0\)", "\u4e2d\u6587"},
      {R"(\X2\D83DDE00\X0\ and \X4\0001F600\X0\)", "\U0001F600 and \U0001F600"},
      {"Caf\xE9", "Caf\u00e9"},
      {R"(Caf\S\i)", "Caf\u00e9"},
      {R"(A\X\E9B)", "A\u00e9B"},
      {"caf\u00e9 in UTF-8", "caf\u00e9 in UTF-8"},
      {R"(Open \X2\00E9)", "Open \u00e9"},
      {R"(Ta\X\00il)", "Ta\ufffdil"},
      {R"(Bell\X\1B[31mRed)", "Bell\ufffd[31mRed"},
      {R"(It''s \\ ~~u41;)", R"(It's \ ~~u41;)"},
  };
  for (const auto& [written, name] : cases) {
    SCOPED_TRACE(written);
    // The written name goes on the balls and, in place of 'Core', on the solid, so both are
    // decoded. Two balls show that .2 is added to the decoded name.
    const ZORModelBuilder model = Import(Replaced(
        step_text::Store(1, 2, step_text::kMillimetre, written), "'Core'", "'" + written + "'"));
    const ZORModelProduct* rack = model.Root().FindProduct("Rack.1");
    ASSERT_NE(rack, nullptr);
    EXPECT_THAT(NamesBelow(*rack), ElementsAre(name, name + ".2"));
    EXPECT_EQ(FirstBodyNameOf(PartAt(model, "Rack.1/" + name)), name);
  }
}

TEST_F(StepImportTest, RefusesWhatHoldsNoModel) {
  const std::string sound = step_text::Store(1, 1);
  EXPECT_THAT(RefusalOf(""), HasSubstr("is empty"));
  EXPECT_THAT(RefusalOf("solid cube\n"), HasSubstr("not a STEP file"));
  EXPECT_THAT(RefusalOf(sound.substr(0, sound.size() / 2)), HasSubstr("cut short"));
  EXPECT_THAT(RefusalOf(std::string(step_text::kHeader) + step_text::kMetre +
                        "ENDSEC;\nEND-ISO-10303-21;\n"),
              HasSubstr("no geometry"));
  // A rack of 2000 balls outlasts a limit of 1 ms, which the message gives as 1 s.
  EXPECT_THAT(RefusalOf(step_text::Store(1, 2000), {.timeLimit = std::chrono::milliseconds(1)}),
              AllOf(HasSubstr("took longer to read than the limit of 1 s"),
                    HasSubstr("ReadSeconds in Step.settings")));
  // An assembly that holds itself sends the reader into endless recursion.
  EXPECT_NE(RefusalOf(Replaced(sound, "#102,#22,$", "#102,#102,$")), "");
}

// Assemblies one inside the other, `levels` deep counting the part's instance, and the part.
ZORStepFile NestedAssemblies(int levels) {
  // The assembly at index i holds one instance of definition i + 1, as size() is read before the
  // push. For levels = 2 the chain is 0, 1, 2, with the part at index 2 and definition 0 as the
  // root.
  ZORStepFile file;
  for (int level = 0; level < levels; ++level) {
    file.definitions.push_back(
        {.name = "Level", .instances = {{.definition = file.definitions.size() + 1}}});
  }
  file.definitions.push_back({.name = "Part"});
  file.roots = {{.definition = 0}};
  return file;
}

TEST_F(StepImportTest, TakesAssembliesAsDeepAsADocumentHoldsAndRefusesOneLevelMore) {
  const ZORDocument_var deepest =
      ImportStepModel(NestedAssemblies(ZORDocument::kDeepestNesting - 1), path_);
  const ZORModelProduct* below = dynamic_cast<ZORModelProduct*>(deepest->GetRoot());
  int levels = 0;
  for (; !below->GetChildProducts().empty(); ++levels) below = below->GetChildProducts().front();
  EXPECT_EQ(levels, ZORDocument::kDeepestNesting - 1);
  EXPECT_NE(below->GetPart(), nullptr);
  deepest->Save(ScratchPath("deepest"));
  EXPECT_NO_THROW(ZORDocument::Open(ScratchPath("deepest")));

  // The depth comes from kDeepestNesting but 4999 is written out, so a change of the constant may
  // need a change here.
  EXPECT_THAT([&] { ImportStepModel(NestedAssemblies(ZORDocument::kDeepestNesting), path_); },
              testing::ThrowsMessage<ZORError>(
                  AllOf(StartsWith(path_), HasSubstr("4999 levels"), Not(HasSubstr("\n")))));
}

TEST_F(StepImportTest, SaysSoWhenItCouldReadOnlyAPart) {
  // One surface gets a type name that the reader does not know. The import must still return a
  // document, with exactly one warning.
  Import(Replaced(ReadWholeFile(SourcePath("examples/assembly.step")), "= CYLINDRICAL_SURFACE(",
                  "= NO_SUCH_SURFACE("));
  EXPECT_THAT(warnings_, ElementsAre(AllOf(StartsWith(path_), HasSubstr("only in part"))));
}

TEST_F(StepImportTest, SurvivesChangedReferencesAndNumbers) {
  constexpr int kFiles = 20;
  constexpr int kChanges = 3;
  const std::string sound = ReadWholeFile(SourcePath("examples/assembly.step"));
  std::mt19937 random(1);
  std::size_t refusals = 0;
  for (int file = 0; file < kFiles; ++file) {
    std::string damaged = sound;
    for (int change = 0; change < kChanges; ++change) {
      // Picks a digit after a bracket or comma, where references and numbers stand. Starting at
      // least 500 characters before the end leaves room for one to follow.
      const std::size_t digit = damaged.find_first_of(
          "0123456789", damaged.find_first_of("(,", random() % (sound.size() - 500)));
      // The new digit is 1 to 9 and may equal the old one. The length does not change, so
      // positions taken from sound stay valid.
      damaged[digit] = static_cast<char>('1' + random() % 9);
    }
    if (!RefusalOf(damaged, {.timeLimit = std::chrono::seconds(5)}).empty()) ++refusals;
  }
  // The warnings gather over the twenty imports. One refusal or warning in total is enough; what a
  // single file gives is left open.
  EXPECT_GT(refusals + warnings_.size(), 0U);
}

}  // namespace
