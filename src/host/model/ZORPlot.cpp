/*
 * Turns the pen strokes of a plotter file into a document and draws that document's root in 2D.
 * Import flattens the strokes into one list of coordinates and one of point counts, and BuildRep
 * walks both lists in step to cut the strokes out again. The drawing therefore depends on the
 * stored attributes alone, not on the source file still being there.
 */
#include "ZORPlot.h"

#include <filesystem>
#include <utility>
#include <vector>

#include "ZOR2DReps.h"
#include "ZORPlotterFile.h"
#include "ZORUndoHistory.h"

namespace {

constexpr std::string_view kSourceAttribute = "Source";
// The x and y of every point, stroke after stroke.
constexpr std::string_view kCoordinatesAttribute = "Coordinates";
// Strokes of 3 and 2 points are stored as 3, 2 beside ten coordinates.
constexpr std::string_view kPointCountsAttribute = "PointCounts";

const bool kRegistered = ZORDocumentObject::RegisterType<ZORPlot>(ZORPlot::kLateType);

// A single point gives a strip no segment to draw, so it becomes a dot.
ZORRep_var RepOf(ZORPenStroke stroke) {
  if (stroke.size() == 1) return MakeRef<ZOR2DPointRep>(stroke.front(), ZORSymbolType::Dot);
  return MakeRef<ZOR2DCustomRep>(MakeRef<ZOR2DLineGP>(std::move(stroke), ZORLineKind::Strip),
                                 ZORGraphicAttributeSet());
}

}  // namespace

ZORDocument_var ZORPlot::Import(const std::string& path) {
  std::vector<double> coordinates;
  std::vector<int> pointCounts;
  // Reading comes first, so that a file that fails to read throws before any document exists.
  for (const ZORPenStroke& stroke : ReadPlotterFile(path)) {
    pointCounts.push_back(static_cast<int>(stroke.size()));
    for (const ZORMathPoint2D& point : stroke)
      coordinates.insert(coordinates.end(), {point.x, point.y});
  }

  ZORDocument_var document = ZORDocument::New(kPlotterDocumentType);
  const std::filesystem::path source = std::filesystem::absolute(path).lexically_normal();
  ZORPlot& plot = document->Create<ZORPlot>(kLateType, source.stem().string());
  plot.SetString(kSourceAttribute, source.string());
  plot.SetDoubles(kCoordinatesAttribute, coordinates);
  plot.SetIntegers(kPointCountsAttribute, pointCounts);
  document->SetRoot(plot);
  // Last, so that the steps of the import itself count neither as edits to undo nor as changes to
  // save.
  document->GetHistory().Clear();
  document->MarkUnmodified();
  return document;
}

std::string ZORPlot::GetSourcePath() const { return GetString(kSourceAttribute); }

ZORRep_var ZORPlot::BuildRep() {
  const std::vector<double> coordinates = GetDoubles(kCoordinatesAttribute);
  const auto bag = MakeRef<ZOR2DBagRep>();
  std::size_t next = 0;
  for (const int count : GetIntegers(kPointCountsAttribute)) {
    ZORPenStroke stroke;
    // `next` runs on from stroke to stroke. Counts that ask for more than is stored end early: 3,
    // 2 with eight coordinates give a stroke of three points and a dot.
    for (int i = 0; i < count && next + 1 < coordinates.size(); ++i, next += 2) {
      stroke.push_back({coordinates[next], coordinates[next + 1]});
    }
    if (!stroke.empty()) bag->AddChild(RepOf(std::move(stroke)));
  }
  return bag;
}
