/*
 * Builds measures on small shapes in a model document and helps tests parse, print and edit the
 * XML that those measures are exchanged as. The fixture's builders first put geometry into the
 * model, then store a measure on the vertices, edge or face looked up in it. The free functions
 * handle only text and parsed elements and do not touch the model.
 */
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "MathChecks.h"
#include "MeasureFields.h"
#include "StoredMeasures.h"
#include "TestEnvironment.h"
#include "ZORContainer.h"
#include "ZORLightXmlParser.h"
#include "ZORMeasureDocumentUtils.h"
#include "ZORMeasureFlags.h"
#include "ZORRecordingRender.h"
#include "ZORSystem.h"

using Element = ZORLightXmlElement;
using Names = std::vector<std::string>;
using testing::HasSubstr;

// A parse failure is recorded but does not stop the test; the caller gets the root as the parser
// left it.
inline Element Parsed(const std::string& text) {
  Element root;
  EXPECT_EQ(ZORLightXmlParser().Parse(text, root), S_OK) << text;
  return root;
}

inline std::string TextOf(const Element& root) { return ZORLightXmlOutputFormatter::Format(root); }

// At its first place; throws when there is none.
inline std::string Replaced(std::string text, std::string_view old, std::string_view replacement) {
  // With no match, find gives npos and replace throws std::out_of_range, so a test cannot go on
  // with unedited text.
  return text.replace(text.find(old), old.size(), replacement);
}

// The "name" of each child, or else its element name.
inline Names ChildNamesOf(const Element& element) {
  Names names;
  for (const Element& child : element.GetChildren()) {
    names.push_back(child.GetAttributeValue("name", child.GetName()));
  }
  return names;
}

class ExchangeTest : public StoredMeasureTest {
 protected:
  ZORISiMeasure_var BetweenPoints(const ZORMathPoint& first, const ZORMathPoint& second,
                                  const StoreOptions& options = {}) {
    model.AddGeometry("A", shapes::Point(first));
    model.AddGeometry("B", shapes::Point(second));
    return StoreBetween(model.Vertex(first), model.Vertex(second), options);
  }

  ZORISiMeasure_var OfEdge(const shapes::Body& curve) {
    model.AddGeometry("Curve", curve);
    return StoreItem(model.Edge({}));
  }

  // Of radius 10 about (5, 5, 0).
  ZORISiMeasure_var OfQuarterCircle() {
    // The middle point is (6, 8) from the centre, so 10 away; the arc is 5π, about 15.7, long.
    return OfEdge(shapes::Arc({15, 5, 0}, {11, 13, 0}, {5, 15, 0}));
  }

  // The face nearest to the point.
  ZORISiMeasure_var OfFace(const shapes::Body& solid, const ZORMathPoint& near) {
    model.AddSolid("Solid", solid);
    return StoreItem(model.Face(near));
  }

  ZORISiMeasure_var OfThickness() {
    model.AddSolid("Plate", shapes::Box({0, 0, 0}, {10, 20, 30}));
    // Starts on the top face and points down through the plate, which is 30 high.
    return StoreThickness(model.Face({5, 10, 30}), {5, 10, 30}, {0, 0, -1});
  }

  ZORBaseUnknown* Target() const { return &model.Document()->GetRootContainer(); }

  std::vector<ZORISiMeasure_var> Measures() const {
    const auto measures = ZORMeasureDocumentUtils::GetMeasures(model.Document());
    return {measures.begin(), measures.end()};
  }
};
