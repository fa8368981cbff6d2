/*
 * Saves a document that holds blocks, a measure, links, lists and stamps, then checks what comes
 * back from the file and what the reader refuses. SetUp writes the file at path_, and most tests
 * either reopen it or alter its bytes and read those. A file is a signature, a version, a 64-bit
 * checksum of the body and the body itself. Tests that forge the body must therefore renew the
 * checksum, or the reader would stop there and not reach the part under test.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>

#include "BlockDocument.h"
#include "ReadAnyDocument.h"
#include "TestEnvironment.h"
#include "ZORDocumentFile.h"
#include "ZORError.h"
#include "ZORIVisProperties.h"
#include "ZORMfAlgoConfigServices.h"
#include "ZORScope.h"
#include "ZORSystem.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

constexpr ZORSoftwareModification kModification{"Measure", 3};

class DocumentFileTest : public BlockDocument {
 protected:
  void SetUp() override {
    BlockDocument::SetUp();
    const auto first = AddBlock("First");
    const auto second = AddBlock("Second");
    const auto gone = AddBlock("Gone");
    // Both blocks now hold one and the same blob, which lets the test see that sharing survives
    // the file.
    second->SetBlob("Shape", first->GetBlob("Shape"));
    Root().InsertDescendant(second, 1);
    SetShowAttribute(second, ZORShowAttribute::Hidden);

    const auto measure = Instantiate("MEASURE");
    measure->SetAlias("Gap \"é\"\n");
    // These values would show a loss of precision or range: 0.1 has no exact binary form, and the
    // other two are extremely small and large.
    measure->SetDoubles("PlaneEquation", {0.1, -1e-300, 1e37});
    measure->SetExternalObject("Selection1", first->GetSubObject("b"));
    measure->SetExternalObject("Selection1", gone);
    measure->SetSpecObjects("Dims", {gone, Instantiate("DIMENSION", "Length")});
    measure->SetStamps("Stamps", {kInvalidStamp, Root().GetDeepStamp(true)});
    measure->SetUpToDate(false);
    ZORSoftwareConfiguration configuration;
    configuration.AddModification(kModification);
    ZORMfAlgoConfigServices::StoreConfiguration(measure, &configuration);
    ZORSiMuCreateModelEvent(measure, nullptr);
    // Gone is removed after the measure refers to it, so the saved file has to cope with a link
    // and a list entry whose target is no longer there.
    gone->remove(0);
    document_->Save(path_);
  }

  const std::string path_ = ScratchPath("blocks.torrimex");
};

TEST_F(DocumentFileTest, EverythingComesBack) {
  EXPECT_TRUE(ZORDocument::IsDocumentFile(path_));
  // The stamps must be read before document_ is assigned, since that lets go of the document they
  // come from.
  const ZORStamp stamp = Root().GetDeepStamp(true);
  const auto stamps = Measures().GetMembers().at(0)->GetStamps("Stamps");
  document_ = ZORDocument::Open(path_);
  EXPECT_EQ(document_->IsA(), "ZORProduct");
  EXPECT_FALSE(document_->IsModified());
  EXPECT_EQ(Root().GetDeepStamp(true), stamp);

  const std::vector<ZORFeature*> blocks = Root().GetChildren();
  ASSERT_EQ(blocks.size(), 2U);
  // Second comes before First because SetUp inserted it at position 1, and positions count from 1.
  EXPECT_EQ(blocks[0]->GetName(), "Second");
  EXPECT_EQ(GetShowAttribute(blocks[0]), ZORShowAttribute::Hidden);
  EXPECT_EQ(blocks[0]->GetBlob("Shape"), blocks[1]->GetBlob("Shape"));

  const ZORVar<ZORFeature> measure = Measures().GetDisplayedMembers().at(0);
  EXPECT_EQ(measure->GetAlias(), "Gap \"é\"\n");
  EXPECT_EQ(measure->GetDoubles("PlaneEquation"), (std::vector{0.1, -1e-300, 1e37}));
  EXPECT_EQ(measure->GetStamps("Stamps"), stamps);
  EXPECT_EQ(measure->GetExternalObject("Selection1", 1), blocks[1]->GetSubObject("b"));
  // The link to Gone keeps its place as a null entry, whereas Dims closed the gap, so that Length
  // is now at index 1.
  EXPECT_EQ(measure->GetListSize("Selection1"), 2);
  EXPECT_FALSE(measure->GetExternalObject("Selection1", 2));
  EXPECT_EQ(measure->GetReference("Dims", 1)->GetName(), "Length");
  EXPECT_EQ(measure->GetInteger("EdgeType"), 7);
  EXPECT_FALSE(measure->IsUpToDate());
  EXPECT_EQ(ZORMfAlgoConfigServices::GetConfiguration(measure)->GetModificationLevel(kModification),
            3);

  // A change made after opening must get a higher stamp than the measure brought from the file, or
  // it could pass for something older.
  const ZORStamp newest = measure->GetStamp();
  blocks[0]->SetInteger("Size", 1);
  EXPECT_GT(blocks[0]->GetStamp(), newest);
  EXPECT_TRUE(document_->IsModified());
}

TEST_F(DocumentFileTest, EveryTruncationAndEveryChangedByteIsRefused) {
  const std::string whole = ReadWholeFile(path_);
  // Flipping one bit guarantees that the byte differs from the original, whatever it was. The
  // prefixes run from the empty file up to one byte short of the whole.
  for (std::size_t position = 0; position < whole.size(); ++position) {
    std::string changed = whole;
    changed[position] ^= 0x10;
    EXPECT_THROW(ZORDocumentReader::Read(changed), ZORError) << position;
    EXPECT_THROW(ZORDocumentReader::Read(whole.substr(0, position)), ZORError) << position;
  }
}

TEST_F(DocumentFileTest, ARefusalIsOneLineThatNamesTheFileAndTheReason) {
  const std::string whole = ReadWholeFile(path_);
  std::string newer = whole;
  // The version follows the signature directly. One more than the current version has to be
  // reported as version 3.
  newer[kDocumentSignature.size()] = kDocumentVersion + 1;
  for (const auto& [content, reason] : {std::pair<std::string, std::string>{newer, "version 3"},
                                        {whole + "x", "damaged"},
                                        {"", "not a Torrimex document"}}) {
    WriteFileAtomically(path_, content);
    EXPECT_THAT(
        [&] { ZORDocument::Open(path_); },
        ThrowsMessage<ZORError>(AllOf(HasSubstr(path_), HasSubstr(reason), Not(HasSubstr("\n")))));
  }
}

TEST_F(DocumentFileTest, AForgedFileIsRefusedOrSafeToUse) {
  const std::string whole = ReadWholeFile(path_);
  const std::size_t checksumStart = kDocumentSignature.size() + sizeof kDocumentVersion;
  const std::string body = whole.substr(checksumStart + sizeof(std::uint64_t));
  const ZORProblemHandler earlier = SetProblemHandler([](const std::string&) {});
  // The problem handler is shared by the whole process, so it is put back however the test ends.
  const ScopeExit restore([&] { SetProblemHandler(earlier); });
  int opened = 0;
  for (std::size_t position = 0; position < body.size(); ++position) {
    for (const char byte : {'\0', '\1', '\2', '\4', '\5', '\x7F', '\xFF'}) {
      std::string forged = body;
      forged[position] = byte;
      ZORByteWriter checksum;
      // The checksum is computed over the forged body, so the reader gets past it and has to judge
      // the changed byte itself.
      checksum.PutFixed(ZORChecksum(forged));
      opened += Attempt([&] {
        const ZORDocument_var document =
            ZORDocumentReader::Read(whole.substr(0, checksumStart) + checksum.GetBytes() + forged);
        // A forged document that opens is put to work: its scene is built, its deep stamps are
        // computed and its root is removed. The transaction is not committed and is destroyed
        // before the document, so the removal is rolled back as well.
        document->GetSceneRep();
        for (ZORFeature* feature : document->GetRootContainer().GetMembers()) {
          feature->GetDeepStamp(true);
        }
        ZORTransaction clearing(*document, "Clear");
        if (ZORFeature* root = document->GetRoot()) root->RemoveFromDocument();
      });
    }
  }
  // A byte that already holds the tried value leaves the body as it was, so some attempts should
  // open. Zero would mean that the loop had exercised nothing but refusals.
  EXPECT_GT(opened, 0);
}

TEST_F(DocumentFileTest, RefusesARootThatIsMissingOrNotTheTopOfTheModel) {
  const std::string body(BodyOfDocumentFile(ReadWholeFile(path_)));
  const ZORDocumentObject::Id child = Root().GetChildren().at(0)->GetId();
  // The body ends with the root's id, and this check makes sure that overwriting the last byte
  // replaces just that id.
  ASSERT_EQ(static_cast<unsigned char>(body.back()), Root().GetId());
  // The child does exist in the file, but it has a father and so is not the top of the model.
  for (const ZORDocumentObject::Id root :
       {ZORDocumentObject::Id{0}, ZORDocumentObject::Id{99}, ZORDocumentObject::Id{1}, child}) {
    SCOPED_TRACE(root);
    std::string forged = body;
    forged.back() = static_cast<char>(root);
    EXPECT_THAT([&] { ZORDocumentReader::Read(DocumentFileOfBody(forged)); },
                ThrowsMessage<ZORError>(HasSubstr("do not fit together")));
  }
}

TEST_F(DocumentFileTest, ACatalogThatIsNotThereIsRefusedWithoutAFurtherWord) {
  const std::string body(BodyOfDocumentFile(ReadWholeFile(path_)));
  constexpr std::string_view kCatalog = "ZORSiMuStUpDocument.feat";
  ASSERT_NE(body.find(kCatalog), std::string::npos);
  std::vector<std::string> problems;
  const ZORProblemHandler earlier =
      SetProblemHandler([&](const std::string& text) { problems.push_back(text); });
  const ScopeExit restore([&] { SetProblemHandler(earlier); });
  for (const std::string catalog :
       {"ZORSiMuStUpDocument.fea\n", "..\x1B[31m.................", "........................"}) {
    SCOPED_TRACE(catalog);
    // The replacement must be as long as the original name, 24 characters, so that the rest of the
    // body stays where the reader expects it.
    ASSERT_EQ(catalog.size(), kCatalog.size());
    std::string forged = body;
    forged.replace(forged.find(kCatalog), kCatalog.size(), catalog);
    EXPECT_THAT([&] { ZORDocumentReader::Read(DocumentFileOfBody(forged)); },
                ThrowsMessage<ZORError>(HasSubstr("does not know")));
  }
  // The exception is the whole report. Nothing may also go to the problem handler, least of all a
  // name from the file with a line break or an escape character in it.
  EXPECT_THAT(problems, testing::IsEmpty());
}

TEST_F(DocumentFileTest, OpensTheDeepestNestingThatItTakesAndRefusesOneLevelMore) {
  ZORFeature* deepest = &Root();
  // The root counts as the first level, so the loop adds one block fewer than the limit. With a
  // limit of 4 it would add three blocks below the root.
  for (int fathers = 1; fathers < ZORDocument::kDeepestNesting; ++fathers)
    deepest = AddBlock("Level", deepest).Get();
  document_->Save(path_);
  document_ = ZORDocument::Open(path_);
  EXPECT_NE(Root().GetDeepStamp(true), kInvalidStamp);
  document_->GetSceneRep();

  // The earlier pointer belongs to the document that was replaced, so the chain is walked again.
  // It hangs from the root's last child, as it was added after First and Second.
  deepest = &Root();
  while (!deepest->GetChildren().empty()) deepest = deepest->GetChildren().back();
  AddBlock("Deeper", deepest);
  EXPECT_THROW(document_->Save(path_), ZORError);
  EXPECT_NO_THROW(ZORDocument::Open(path_));
  // Save refuses this document and leaves the earlier file readable. Writing the bytes directly
  // goes round that check, so that opening has to enforce the limit by itself.
  WriteFileAtomically(path_, ZORDocumentWriter::Write(*document_));
  EXPECT_THROW(ZORDocument::Open(path_), ZORError);
}

TEST_F(DocumentFileTest, ASaveThatFailsHalfWayLeavesTheEarlierFileWhole) {
  const std::string earlier = ReadWholeFile(path_);
  AddBlock("Later");
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  // Just the soft limit is lowered, because an unprivileged process could not raise a lowered hard
  // limit again. An earlier file of 1000 bytes would give a limit of 500, too little for the
  // larger new one.
  const rlimit small{.rlim_cur = earlier.size() / 2, .rlim_max = limit.rlim_max};
  // By default this signal ends the process when a write passes the limit. Ignored, it lets the
  // write fail with an error that Save can report.
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &small);
  const bool saved = Attempt([&] { document_->Save(path_); });
  // The limit holds for the whole process, so it is lifted before the expectations run and the
  // test program writes anything else.
  setrlimit(RLIMIT_FSIZE, &limit);
  std::signal(SIGXFSZ, handler);

  EXPECT_FALSE(saved);
  EXPECT_EQ(ReadWholeFile(path_), earlier);
  EXPECT_TRUE(document_->IsModified());
}

// The files named "sound-…" also show that what was once saved still opens. All are bodies of the
// first version.
TEST(DocumentCorpusTest, EveryInputIsReadWithoutHarm) {
  const ZORProblemHandler earlier = SetProblemHandler([](const std::string&) {});
  const ScopeExit restore([&] { SetProblemHandler(earlier); });
  int sound = 0;
  for (const auto& file : std::filesystem::directory_iterator(SourcePath("fuzz/documents"))) {
    const std::string body = ReadWholeFile(file.path());
    // The body is also read as one of the current version, where it may be refused; the result
    // does not matter as long as the call returns.
    ReadAnyDocument(body, kDocumentVersion);
    const bool opened = ReadAnyDocument(body, kOldestDocumentVersion);
    if (!file.path().filename().string().starts_with("sound-")) continue;
    EXPECT_TRUE(opened) << file.path();
    ++sound;
  }
  // Without this check a folder that has lost its sound files would pass unnoticed.
  EXPECT_GT(sound, 0);
}

}  // namespace
