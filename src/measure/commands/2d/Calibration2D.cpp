/*
 * Keeps the last calibration across runs of the 2D command. TakeUp recognises the remembered
 * document by its address or its storage name and leaves the calibration alone; for another one it
 * clears the segment and takes a new one from the picture's box.
 */
#include "Calibration2D.h"

#include "ZORDocument.h"
#include "ZORPlot.h"

namespace {

// Empty for a document that no file holds.
std::string StorageNameOf(const ZORDocument& document) {
  const auto* plot = Query<ZORPlot>(document.GetRoot());
  return plot && document.GetPath().empty() ? plot->GetSourcePath() : document.GetPath();
}

// Null unless the document is of a type that calibrates itself.
const ZOR2DRep* PictureOf(const ZORDocument& document) {
  if (document.GetType() != "cgm" && document.GetType() != kPlotterDocumentType) return nullptr;
  const ZORI2DGeoVisu_var visu = document.GetRoot();
  return visu ? Query<ZOR2DRep>(visu->GetRep()) : nullptr;
}

}  // namespace

Calibration2D& Calibration2D::Remembered() {
  static auto* const remembered = new Calibration2D;
  return *remembered;
}

void Calibration2D::TakeUp(ZORDocument& document) {
  const std::string name = StorageNameOf(document);
  // Two unnamed documents match by address only, since their empty names would compare equal.
  const bool isSame = document_.Get() == &document || (!name.empty() && name == storageName_);
  document_ = &document;
  storageName_ = name;
  if (isSame) return;

  segment = {};
  const ZOR2DRep* picture = PictureOf(document);
  // Without a picture the segment stays zero, but realLength keeps its last value.
  if (!picture || picture->GetBox().IsEmpty()) return;
  const ZORMathBox& box = picture->GetBox();
  segment = {{{box.low.x, box.low.y}, {box.high.x, box.low.y}}};
  realLength = segment[0].DistanceTo(segment[1]);
}
