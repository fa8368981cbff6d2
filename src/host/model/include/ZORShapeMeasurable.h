#pragma once

#include <vector>

#include "ZORIMeasurableInContext.h"
#include "ZORShape.h"

// The measurable of whatever is made of shapes. Those of the highest dimension decide what it is;
// it has a canonical form only when it is a single one.
class ZORShapeMeasurable : public virtual ZORIMeasurableInContext {
 public:
  // In this object's own coordinates, hidden ones included.
  virtual std::vector<ZORPlacedShape> GetPlacedShapes() = 0;

  ZORMeasurableKind GetKind() override { return ZORMeasurableKind::Exact; }
  ZORSiCalculationType GetCalculationType() override { return ZORSiCalculationType::Exact; }
  std::optional<ZORMeasurableName> GetMeasurableName() override;
  std::string_view GetInterfaceName() override;

  void SetAxisSystem(const ZORMathAxis& axis) override { context_ = axis; }
  const ZORMathAxis& GetAxisSystem() override { return context_; }

  std::optional<ZORMathPoint> GetPoint() override { return FormInContext().point; }
  std::optional<ZORMathPoint> GetCenter() override { return FormInContext().centre; }
  std::optional<double> GetRadius() override { return FormInContext().radius; }
  std::optional<ZORMathVector> GetAxis() override { return FormInContext().axis; }
  std::optional<double> GetAngle() override { return FormInContext().angle; }
  std::optional<double> GetLength() override;
  std::optional<ZORMeasuredCurvePoints> GetPoints() override;
  std::optional<ZORMeasuredArea> GetArea() override;
  std::optional<double> GetPerimeter() override;
  std::optional<ZORMathPlane> GetPlane() override;
  std::optional<ZORMeasuredVolume> GetVolume() override;
  std::optional<ZORMathAxis> GetMeasuredAxisSystem() override { return std::nullopt; }

 protected:
  ZORMathTransformation GetContext() const { return {ZORMathOIJK, context_}; }
  virtual ZORShapeForm FormInContext();
  // Its name alone, which takes no integration.
  virtual ZORMeasurableName NameInContext();

 private:
  // The shapes of the highest dimension, placed in the context.
  std::vector<ZORPlacedShape> MainShapes();
  // The same, but none unless that is their dimension.
  std::vector<ZORPlacedShape> MainShapes(int dimension);

  ZORMathAxis context_;
};
