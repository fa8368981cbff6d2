/*
 * Builds the documents and replacement bodies that a random session draws from, with every choice
 * taken from the dice that the caller passes in. Two of the documents are put together by a model
 * builder, and the third is opened from an example drawing. Both built ones get the same
 * wireframe, sketch and tilted axis system in one of their parts, so those elements turn up
 * whichever of the two is drawn.
 */
#include "RandomUserModels.h"

#include "ModelFile.h"
#include "TestEnvironment.h"
#include "ZORModelBuilder.h"

namespace {

ZORMathTransformation Turned(const ZORMathVector& axis, double radians,
                             const ZORMathVector& shift) {
  return {ZORMath3x3Matrix::Rotation(axis, radians), shift};
}

shapes::Body Block(double height) { return shapes::Box({0, 0, 0}, {40, 30, height}); }
shapes::Body Pin(double radius) { return shapes::Cylinder({0, 0, 0}, {0, 0, 25}, radius); }

// Everything here stands clear of the 40 x 30 x 10 block. The point is at z = 30, the segment has
// y below 0, and the tilted sketch plane climbs only to about z = -2.5 at y = 26, the edge of the
// circle.
void AddConstruction(ZORModelPart& part) {
  ZORBodyFeature& set = part.AddGeometricalSet(kMainSetName);
  set.AddFeature(shapes::Point({20, 15, 30}));
  set.AddFeature(shapes::Segment({0, -10, 0}, {40, -20, 20}));
  set.AddFeature(shapes::Arc({-20, 0, 0}, {-14, 8, 0}, {-10, 10, 0}));
  set.AddFeature(shapes::Polygon({{0, 40, 0}, {40, 40, 0}, {20, 50, 25}}));
  ZORSketch& sketch = part.AddSketch("Sketch.1", Turned(ZORMathI, 0.5, {0, 0, -15}) * ZORMathOIJK);
  sketch.AddLine({0, 0}, {30, 10});
  sketch.AddCircle({10, 20}, 6);
  sketch.AddPoint({35, 25});
  part.AddAxisSystem("Tilted", Turned({1, 2, 3}, 0.7, {5, 5, 20}) * ZORMathOIJK);
}

ZORDocument_var Assembly() {
  ZORModelBuilder model;
  AddConstruction(model.AddSolid("Block", Block(10)).part);
  ZORModelProduct& tower = model.Root().AddAssembly("Tower.1", Turned({1, 1, 0}, 0.6, {60, 0, 5}));
  const ZORBuiltShape pin = model.AddSolid("Pin", Pin(6), {}, &tower);
  model.AddSolid("Cube", shapes::Box({0, 0, 0}, {15, 15, 15}), Turned(ZORMathK, 0.3, {0, 20, 0}),
                 &tower);
  // The part of the first pin is placed a second time, so two instances, one inside the turned
  // tower and one under the root, share one part.
  model.Root().AddInstance("Pin.2", pin.part, ZORMathTransformation({10, 15, 10}));
  return model.Document();
}

ZORDocument_var Part() {
  ZORModelBuilder model = ZORModelBuilder::NewPartDocument();
  model.AddSolid("Block", Block(10));
  model.AddSolid("Pin", Pin(6), Turned(ZORMathJ, 0.4, {55, 10, 0}));
  model.AddSolid("Tip", shapes::Cone({60, 35, 0}, {0, 0, 15}, 8, 3));
  AddConstruction(model.RootPart());
  return model.Document();
}

}  // namespace

// The second roll happens only when the first fails, so a part comes up in 11 of 36 cases and an
// assembly in 22 of 36.
ZORDocument_var AnyDocument(Dice& dice) {
  if (dice.OneIn(12)) return OpenModel(SourcePath("examples/drawing.hpgl"));
  return dice.OneIn(3) ? Part() : Assembly();
}

// Two times in three the same body is only placed elsewhere. Otherwise the result owes nothing to
// the old shape: a sphere in 1 of 18 calls, a block or a pin in 5 of 36 each.
shapes::Body Reshaped(const shapes::Body& shape, Dice& dice) {
  if (!dice.OneIn(3)) {
    const double radians = dice.Number(1) * ZORPI / 4;
    return shapes::Placed(shape, Turned(ZORMathK, radians, dice.Vector(5)));
  }
  const double size = 8 + dice.Number(4);
  if (dice.OneIn(6)) return shapes::Sphere({0, 0, 0}, size);
  return dice.OneIn(2) ? Block(size) : Pin(size);
}
