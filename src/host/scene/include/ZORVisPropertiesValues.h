#pragma once

#include <optional>

#include "ZORGraphicAttributeSet.h"

enum class ZORVisPropertyType {
  Color = 0,
  Opacity = 1,
  Symbol = 2,
  LineType = 3,
  Width = 4,
  Layer = 6,
  Show = 7,
  Pick = 8,
  All = 11
};

// The part of an object that a property is for.
enum class ZORVisGeomType {
  Global = 0,
  Mesh = 1,
  Edge = 2,
  Line = 3,
  Point = 4,
  Assembly = 5,
  // The text of an annotation.
  Text = 6,
  // The style of an annotation.
  Style = 7,
  Reserved = 8
};

inline constexpr int kOpaque = 255;

enum class ZORShowAttribute { Shown = 0, Hidden = 1 };
enum class ZORPickAttribute { Pickable = 0, NotPickable = 1 };

// Visual properties, each of which may be missing.
struct ZORVisPropertiesValues {
  // Its alpha is not read.
  std::optional<ZORColor> color;
  // From 0 to `kOpaque`.
  std::optional<int> opacity;
  std::optional<ZORSymbolType> symbol;
  std::optional<int> lineType;
  // In pixels.
  std::optional<int> width;
  std::optional<int> layer;
  std::optional<ZORShowAttribute> show;
  std::optional<ZORPickAttribute> pick;

  // One property as a number, for storing it: a colour is 0xRRGGBB.
  std::optional<int> GetNumber(ZORVisPropertyType type) const;
  void SetNumber(ZORVisPropertyType type, int number);
};
