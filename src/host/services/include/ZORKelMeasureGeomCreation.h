#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "ZORBaseUnknown.h"
#include "ZORMathPoint.h"
#include "ZORMathTransformation.h"

class ZORBody;
class ZORBodyFeature;
class ZORIPrtPart;
class ZORISpecObject;
class ZORModelPart;
class ZORSideWork;

// The distance of a between measure that points and lines stand for.
enum class ZORMeasDistType { Minimum = 0, Maximum = 1 };

// Adds points and lines from a measure's result to a new geometrical set of a part. Its work is not
// the running command's, so it stays however that command ends. It becomes one step of undo when
// this object ends.
class ZORKelMeasureGeomCreation {
 public:
  ZORKelMeasureGeomCreation(ZORVar<ZORISpecObject> measure, const ZORVar<ZORIPrtPart>& part);
  ~ZORKelMeasureGeomCreation();

  // What the caller has applied to its points. It is kept for the record and never applied again.
  HRESULT StoreTransformation(const ZORMathTransformation& transformation);

  // Makes the set, unless it exists. Each creation does so by itself.
  HRESULT CreateGeometricalSet();

  // Points are in the part's coordinates. Associative geometry records its measure, and outlives
  // it; it does not move when the measure changes. All fail when the part is gone.
  HRESULT CreatePoint1(bool associative, const ZORMathPoint& point, ZORMeasDistType type);
  HRESULT CreatePoint2(bool associative, const ZORMathPoint& point, ZORMeasDistType type);
  // Also fails for coincident points.
  HRESULT CreateLine(bool associative, const ZORMathPoint& start, const ZORMathPoint& end,
                     ZORMeasDistType type);
  HRESULT CreateCOG(bool associative, const ZORMathPoint& point);

  // Leaves the part, and its undo history, as they were.
  void DeleteAllCreatedFeature();

  // Empty for plain geometry, and once the measure is gone.
  static ZORVar<ZORISpecObject> GetSourceMeasure(const ZORBaseUnknown_var& geometry);

 private:
  HRESULT Create(bool associative, std::string_view nameKey,
                 const std::function<ZORVar<ZORBody>()>& makeShape);

  ZORVar<ZORISpecObject> measure_;
  ZORVar<ZORModelPart> part_;
  ZORVar<ZORBodyFeature> set_;
  std::unique_ptr<ZORSideWork> work_;
  ZORMathTransformation transformation_;
};
