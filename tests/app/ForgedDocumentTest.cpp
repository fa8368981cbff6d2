#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "ReadAnyDocument.h"
#include "RunProgram.h"
#include "ZORISiMeasure.h"
#include "ZORMeasureDocumentUtils.h"
#include "ZORModelBuilder.h"
#include "ZORParameters.h"
#include "ZORScope.h"

namespace {

using nlohmann::json;
using testing::HasSubstr;

// Where a stored blob lies in the body of a file: the whole entry, its bytes and its digest.
struct StoredBlob {
  std::size_t entry;
  std::size_t bytes;
  std::size_t size;
  std::size_t digest;
  std::size_t end;
};

std::vector<StoredBlob> StoredBlobs(std::string_view body) {
  ZORByteReader in(body);
  const auto at = [&] { return body.size() - in.GetRest().size(); };
  in.GetString();
  in.GetUnsigned();
  in.GetSigned();
  std::vector<StoredBlob> blobs;
  for (std::size_t left = in.GetCount(); left > 0; --left) {
    StoredBlob& blob = blobs.emplace_back();
    blob.entry = at();
    in.GetString();
    const std::string_view bytes = in.GetString();
    blob.bytes = static_cast<std::size_t>(bytes.data() - body.data());
    blob.size = bytes.size();
    blob.digest = at();
    in.GetFixed();
    blob.end = at();
  }
  return blobs;
}

std::uint64_t DigestAt(std::string_view body, std::size_t at) {
  return ZORByteReader(body.substr(at)).GetFixed();
}

// Gives each blob of `forged` the digest of its bytes and of the object that used it in `saved`,
// which is found by trying every id, as anyone who changes a file can find it.
void SignBlobsAnew(std::string_view saved, std::string& forged) {
  const std::vector<StoredBlob> before = StoredBlobs(saved);
  const std::vector<StoredBlob> after = StoredBlobs(forged);
  for (std::size_t index = 0; index < before.size() && index < after.size(); ++index) {
    const std::string_view bytes(saved.data() + before[index].bytes, before[index].size);
    for (std::uint32_t user = 1; user < std::numeric_limits<std::uint16_t>::max(); ++user) {
      if (ZORBlobDigest(user, bytes) != DigestAt(saved, before[index].digest)) continue;
      ZORByteWriter digest;
      digest.PutFixed(ZORBlobDigest(
          user, std::string_view(forged).substr(after[index].bytes, after[index].size)));
      forged.replace(after[index].digest, digest.GetBytes().size(), digest.GetBytes());
      break;
    }
  }
}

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
    Attempt([&] { SignBlobsAnew(body_, forged); });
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

// "measured": a gauge under a block 25 mm above it, and two kept distances: "Measure Between.1"
// of 25 mm between the facing faces, "Measure Between.2" of 45 mm between the outer ones. Each
// forgery opens it, damages one place and writes it whole, as anyone can who changes a file.
class DamagedDocumentTest : public testing::Test {
 protected:
  using Forgery = std::function<void(ZORDocument&)>;

  void SetUp() override {
    ZORModelBuilder model;
    model.AddSolid("Gauge", shapes::Box({0, 0, 0}, {20, 20, 10}));
    model.AddSolid("Block", shapes::Box({0, 0, 35}, {20, 20, 45}));
    model.Document()->Save(ScratchPath("model"));
    WriteFileAtomically(
        ScratchPath("script"),
        "start between\ncheck KeepState\npick face@10,10,10\npick face@10,10,35\nok\n"
        "start between\ncheck KeepState\npick face@10,10,0\npick face@10,10,45\nok\n"
        "save measured\n");
    const ProgramRun run = RunProgram("play model script");
    ASSERT_EQ(run.status, 0) << run.errors;
    WriteFileAtomically(ScratchPath("print"), "print\n");
  }

  static void Forge(const Forgery& forgery) {
    const ZORDocument_var document = ZORDocument::Open(ScratchPath("measured"));
    forgery(*document);
    WriteFileAtomically(ScratchPath("forged"), ZORDocumentWriter::Write(*document));
  }

  static ProgramRun PrintForged() { return RunProgram("play forged print"); }
};

ZORFeature& Named(ZORDocument& document, std::string_view name) {
  for (const ZORContainer* container : document.GetContainers()) {
    for (ZORFeature* feature : container->GetMembers()) {
      if (feature->GetAlias() == name) return *feature;
    }
  }
  throw std::logic_error("no " + std::string(name));
}

ZORISiMeasure_var Measure(ZORDocument& document, int number) {
  return &Named(document, "Measure Between." + std::to_string(number));
}

ZORFeature& LengthOf(ZORDocument& document, int number) {
  ZORListValZORISpecObject_var parameters;
  ZORIParmPublisher_var(Measure(document, number))
      ->GetDirectChildren(ZORIRhuParm::ClassName(), parameters);
  for (const ZORISpecObject_var& parameter : parameters) {
    if (ZORIRhuParm_var(parameter)->Name().ends_with("Length"))
      return *Query<ZORFeature>(parameter);
  }
  throw std::logic_error("no length");
}

ZORISpecObject_var DimensionOf(ZORDocument& document, int number) {
  return Measure(document, number)->GetDimension(0);
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// 12 numbers: the origin, then the three axes.
std::vector<double> Placement(double first) { return {first, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1}; }

TEST_F(DamagedDocumentTest, ADamagedModelIsRefusedInOneLine) {
  const struct {
    const char* damage;
    Forgery forgery;
    const char* reason;
  } cases[] = {
      {"a placement of NaN",
       [](ZORDocument& document) {
         Named(document, "Gauge.1").SetDoubles("Position", Placement(kNaN));
       },
       "no placement"},
      {"a placement of infinity",
       [](ZORDocument& document) {
         Named(document, "Gauge.1").SetDoubles("Position", Placement(kInfinity));
       },
       "no placement"},
      {"a placement of one number",
       [](ZORDocument& document) { Named(document, "Gauge.1").SetDoubles("Position", {5}); },
       "no placement"},
      {"no placement", [](ZORDocument& document) { Named(document, "Gauge.1").Unset("Position"); },
       "no placement"},
      {"a parameter for a part",
       [](ZORDocument& document) {
         Named(document, "Gauge.1").SetSpecObject("Part", &LengthOf(document, 1));
       },
       "'Length' as its 'Part', which is no MechanicalPart"},
      {"a product for a part",
       [](ZORDocument& document) {
         Named(document, "Gauge.1").SetSpecObject("Part", document.GetRoot());
       },
       "which is no MechanicalPart"},
      {"an instance of a part in that part",
       [](ZORDocument& document) {
         ZORFeature& part = *Named(document, "Gauge.1").GetReference("Part");
         ZORFeature& loop = document.CreateFeature("ASMPRODUCT", "Loop", &part);
         loop.SetDoubles("Position", Placement(0));
         loop.SetSpecObject("Part", &part);
       },
       "stands below itself"},
      {"two instances of one name",
       [](ZORDocument& document) { Named(document, "Block.1").SetAlias("Gauge.1"); },
       "has the name of another"},
      {"two measures of one name",
       [](ZORDocument& document) {
         ZORIAlias_var(Measure(document, 2))->SetAlias("Measure Between.1");
       },
       "has the name of another"},
      {"a dimension for a dimension list",
       [](ZORDocument& document) {
         Named(document, "Measure Between.1").SetSpecObjects("Dims", {&LengthOf(document, 1)});
       },
       "which is no DIMENSION"},
  };
  for (const auto& [damage, forgery, reason] : cases) {
    SCOPED_TRACE(damage);
    Forge(forgery);
    for (const char* command :
         {"tree forged", "item forged product=Gauge.1", "play forged print"}) {
      const ProgramRun run = RunProgram(command);
      EXPECT_EQ(run.status, 2) << command;
      EXPECT_EQ(run.output, "") << command;
      EXPECT_THAT(run.errors, HasSubstr(reason)) << command;
      EXPECT_EQ(std::ranges::count(run.errors, '\n'), 1) << run.errors;
    }
  }
}

// Swapped whole, each with its digest, as swapped bytes and digests are refused alike.
TEST_F(DamagedDocumentTest, StoredShapesThatChangedPlacesAreRefused) {
  const std::string saved(BodyOfDocumentFile(ReadWholeFile(ScratchPath("measured"))));
  const std::vector<StoredBlob> blobs = StoredBlobs(saved);
  ASSERT_EQ(blobs.size(), 2U);
  const auto entry = [&](const StoredBlob& blob) {
    return saved.substr(blob.entry, blob.end - blob.entry);
  };
  const std::string swapped = saved.substr(0, blobs[0].entry) + entry(blobs[1]) + entry(blobs[0]) +
                              saved.substr(blobs[1].end);
  std::string swappedBytes = saved;
  swappedBytes.replace(blobs[0].entry, blobs[1].end - blobs[0].entry,
                       saved.substr(blobs[1].entry, blobs[1].digest - blobs[1].entry) +
                           saved.substr(blobs[0].digest, blobs[0].end - blobs[0].digest) +
                           saved.substr(blobs[0].entry, blobs[0].digest - blobs[0].entry) +
                           saved.substr(blobs[1].digest, blobs[1].end - blobs[1].digest));
  for (const std::string& forged : {swapped, swappedBytes}) {
    WriteFileAtomically(ScratchPath("forged"), DocumentFileOfBody(forged));
    const ProgramRun run = PrintForged();
    EXPECT_EQ(run.status, 2);
    EXPECT_THAT(run.errors, HasSubstr("not where they were saved"));
    EXPECT_EQ(std::ranges::count(run.errors, '\n'), 1) << run.errors;
  }
}

// The rest of the document is sound, so it opens, and the damaged measure with it, failed. When
// the gauge has moved 5 mm down, they are measured again, 30 and 50 mm: a measure that kept a
// dimension of its own shows its distance there, and none shows the distance of another.
TEST_F(DamagedDocumentTest, AMeasureThatDoesNotFitTogetherOpensFailedAndIsNamed) {
  WriteFileAtomically(ScratchPath("moved"), "print\nmove Gauge.1 0,0,-5\nupdate\nprint\n");
  const struct {
    const char* damage;
    Forgery forgery;
    int damaged;
    bool keepsADimension;
  } cases[] = {
      {"without its dimension",
       [](ZORDocument& document) {
         Named(document, "Measure Between.1").SetSpecObjects("Dims", {nullptr});
       },
       1, false},
      {"with the dimension of another",
       [](ZORDocument& document) {
         Named(document, "Measure Between.1").SetSpecObjects("Dims", {DimensionOf(document, 2)});
       },
       1, false},
      {"sharing the dimension of another",
       [](ZORDocument& document) {
         Named(document, "Measure Between.2")
             .SetSpecObjects("Dims", {DimensionOf(document, 2), DimensionOf(document, 1)});
         Named(document, "Measure Between.2").SetIntegers("ShowDim", {1, 1});
       },
       2, true},
      {"with a result that is not finite",
       [](ZORDocument& document) { LengthOf(document, 2).SetDouble("Value", kNaN); }, 2, true},
  };
  for (const auto& [damage, forgery, damaged, keepsADimension] : cases) {
    SCOPED_TRACE(damage);
    Forge(forgery);
    const ProgramRun run = RunProgram("play forged moved");
    ASSERT_EQ(run.status, 0) << run.errors;
    const std::string name = "Measure Between." + std::to_string(damaged);
    EXPECT_THAT(run.errors, HasSubstr("'" + name + "'"));
    EXPECT_EQ(std::ranges::count(run.errors, '\n'), 1) << run.errors;
    std::istringstream lines(run.output);
    std::string line;
    std::getline(lines, line);
    const json opened = json::parse(line);
    for (const json& measure : opened.at("measures")) {
      const bool isDamaged = measure.at("name") == name;
      EXPECT_EQ(measure.at("state"), static_cast<int>(isDamaged ? ZORMeasUpdateState::Failed
                                                                : ZORMeasUpdateState::UpToDate))
          << measure.at("name");
    }
    std::getline(lines, line);
    const json rebuilt = json::parse(line);
    for (const json& measure : rebuilt.at("measures")) {
      const bool isFacing = measure.at("name") == "Measure Between.1";
      if (measure.at("name") == name && !keepsADimension) {
        EXPECT_NE(measure.at("state"), static_cast<int>(ZORMeasUpdateState::UpToDate));
        EXPECT_EQ(measure.at("labels"), json::array());
        continue;
      }
      EXPECT_EQ(measure.at("state"), static_cast<int>(ZORMeasUpdateState::UpToDate))
          << measure.at("name");
      EXPECT_NEAR(measure.at("parameters").at("Length").get<double>(), isFacing ? 0.03 : 0.05,
                  1e-12)
          << measure.at("name");
      EXPECT_EQ(measure.at("labels"), json::array({isFacing ? "30mm" : "50mm"}))
          << measure.at("name");
    }
  }
}

// As a fault of the program might leave it.
TEST(SaveTest, ADocumentThatWouldNotOpenAgainIsNotSavedAndStaysAsItIs) {
  ZORModelBuilder model;
  const ZORBuiltShape gauge = model.AddSolid("Gauge", shapes::Box({}, {20, 20, 10}));
  const std::string path = ScratchPath("kept");
  model.Document()->Save(path);
  const std::string earlier = ReadWholeFile(path);
  gauge.instance->SetDoubles("Position", Placement(kNaN));
  EXPECT_THAT([&] { model.Document()->Save(path); },
              testing::ThrowsMessage<ZORError>(
                  testing::AllOf(HasSubstr("cannot save " + path + ": it would not open again"),
                                 HasSubstr("'Gauge.1'"), testing::Not(HasSubstr("\n")))));
  EXPECT_EQ(ReadWholeFile(path), earlier);
  EXPECT_TRUE(model.Document()->IsModified());
  EXPECT_TRUE(std::isnan(gauge.instance->GetDoubles("Position").at(0)));
}

// As the first format version holds it: a ball of radius 1 mm with its surface measured, and a
// distance, both up to date. Saved again, it is of the current version and opens as it was.
TEST(SaveTest, ADocumentOfTheFirstVersionOpensWithItsMeasuresAndIsSavedInTheCurrentOne) {
  const std::string body = ReadWholeFile(SourcePath("fuzz/documents/sound-measured-balls.body"));
  WriteFileAtomically(ScratchPath("first"), DocumentFileOfBody(body, kOldestDocumentVersion));
  WriteFileAtomically(ScratchPath("script"), "print\nsave again\nopen again\nprint\n");
  const ProgramRun run = RunProgram("play first script");
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.errors, "");
  std::vector<json> printed;
  std::istringstream lines(run.output);
  for (std::string line; std::getline(lines, line);) printed.push_back(json::parse(line));
  ASSERT_EQ(printed.size(), 2U);
  const json& measures = printed[0].at("measures");
  ASSERT_EQ(measures.size(), 2U);
  for (const json& measure : measures) {
    EXPECT_EQ(measure.at("state"), static_cast<int>(ZORMeasUpdateState::UpToDate))
        << measure.at("name");
  }
  EXPECT_THAT(measures[0].at("labels"), testing::Contains("Area=12.566mm2"));
  EXPECT_EQ(printed[1].at("measures"), measures);

  const std::string again = ReadWholeFile(ScratchPath("again"));
  ASSERT_TRUE(again.starts_with(kDocumentSignature));
  EXPECT_EQ(ZORByteReader(std::string_view(again).substr(kDocumentSignature.size())).GetFixed(),
            kDocumentVersion);
}

TEST(NamePrintingTest, TheTreeShowsNoControlCharacterOfAName) {
  ZORModelBuilder model;
  model.AddSolid("Bell\x1B[31mRed\n\u0085", shapes::Box({}, {1, 1, 1}));
  model.Document()->Save(ScratchPath("named"));
  EXPECT_EQ(RunProgram("tree named").output, "Bell\uFFFD[31mRed\uFFFD\uFFFD.1\n");
}

}  // namespace
