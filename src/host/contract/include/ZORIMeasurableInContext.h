#pragma once

#include <optional>
#include <string_view>

#include "ZORIMeasurable.h"
#include "ZORMathTransformation.h"

struct ZORMeasuredCurvePoints {
  ZORMathPoint start;
  ZORMathPoint middle;  // by length
  ZORMathPoint end;
};

struct ZORMeasuredArea {
  double area = 0;
  ZORMathPoint centre;
};

struct ZORMeasuredVolume {
  double volume = 0;
  double wetArea = 0;
  ZORMathPoint centre;
};

// The values of an element as it stands in one instance, in millimetres and degrees. A query that
// does not fit the element's kind, or that the kernel cannot answer, gives nothing; none throws.
class ZORIMeasurableInContext : public virtual ZORIMeasurable {
  ZOR_INTERFACE(ZORIMeasurableInContext)
  // Where the element's own coordinates stand; every point, direction and plane is given through
  // it. All instances of a part share it, so set it before asking.
  virtual void SetAxisSystem(const ZORMathAxis& axis) = 0;
  virtual const ZORMathAxis& GetAxisSystem() = 0;

  // The specialised interface that describes the element in its context.
  virtual std::string_view GetContextInterfaceName() { return GetInterfaceName(); }
  // Whether the queries below give approximate values.
  virtual bool GivesApproximateValues() {
    return GetCalculationType() == ZORSiCalculationType::Approximate;
  }

  // A point itself, the origin of an axis system, the centre of a circle or of a sphere, a point on
  // the axis of a cylinder or of a cone, or the centre of gravity of a plane face.
  virtual std::optional<ZORMathPoint> GetPoint() = 0;
  // Of a circle or a sphere.
  virtual std::optional<ZORMathPoint> GetCenter() = 0;
  // Of a circle, a cylinder or a sphere.
  virtual std::optional<double> GetRadius() = 0;
  // The unit direction of a line, or of the axis of a cylinder, a cone or a circle, or the
  // outward normal of a plane face. An arc turns
  // counter-clockwise about its axis.
  virtual std::optional<ZORMathVector> GetAxis() = 0;
  // What an arc spans, up to 360.
  virtual std::optional<double> GetAngle() = 0;
  virtual std::optional<double> GetLength() = 0;
  virtual std::optional<ZORMeasuredCurvePoints> GetPoints() = 0;
  virtual std::optional<ZORMeasuredArea> GetArea() = 0;
  virtual std::optional<double> GetPerimeter() = 0;
  virtual std::optional<ZORMathPlane> GetPlane() = 0;
  virtual std::optional<ZORMeasuredVolume> GetVolume() = 0;
  // An axis system itself, in its context.
  virtual std::optional<ZORMathAxis> GetMeasuredAxisSystem() = 0;
};
using ZORIMeasurableInContext_var = ZORVar<ZORIMeasurableInContext>;

// The specialised interfaces. Each promises that the queries of its kind have an answer.

class ZORIMeasurableLine : public virtual ZORIMeasurableInContext {
  ZOR_INTERFACE(ZORIMeasurableLine)
};
using ZORIMeasurableLine_var = ZORVar<ZORIMeasurableLine>;

class ZORIMeasurableCircle : public virtual ZORIMeasurableInContext {
  ZOR_INTERFACE(ZORIMeasurableCircle)
  // The circle's status: true when its tessellation is too coarse to give it back, so that a
  // facetted measure should take the circle from here.
  virtual bool RefinesFacettedMeasure() { return false; }
};
using ZORIMeasurableCircle_var = ZORVar<ZORIMeasurableCircle>;

class ZORIMeasurableSurface : public virtual ZORIMeasurableInContext {
  ZOR_INTERFACE(ZORIMeasurableSurface)
};

class ZORIMeasurablePlane : public virtual ZORIMeasurableInContext {
  ZOR_INTERFACE(ZORIMeasurablePlane)
};

class ZORIMeasurableCylinder : public virtual ZORIMeasurableInContext {
  ZOR_INTERFACE(ZORIMeasurableCylinder)
};
using ZORIMeasurableCylinder_var = ZORVar<ZORIMeasurableCylinder>;

class ZORIMeasurableCone : public virtual ZORIMeasurableInContext {
  ZOR_INTERFACE(ZORIMeasurableCone)
};

class ZORIMeasurableSphere : public virtual ZORIMeasurableInContext {
  ZOR_INTERFACE(ZORIMeasurableSphere)
};

class ZORIMeasurableAxisSystem : public virtual ZORIMeasurableInContext {
  ZOR_INTERFACE(ZORIMeasurableAxisSystem)
};
using ZORIMeasurableAxisSystem_var = ZORVar<ZORIMeasurableAxisSystem>;
