#pragma once

#include <cstdint>

struct ZORColor {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  std::uint8_t alpha = 255;

  bool operator==(const ZORColor&) const = default;
};

// Entries of the colour table.
enum class ZORColorIndex : std::uint8_t {
  None = 0,
  Mark = 4,
  AcceptedMark = 5,
  Annotation = 246,
  Preselection = 247,
  Highlight = 248,
  Text = 249,
  Foreground = 253,
  // The set's own colour value holds.
  TrueColor = 255
};

ZORColor ColorOfIndex(ZORColorIndex index);

// An extension line is dashed, an axis line dash-dotted.
enum class ZORLineType { Solid = 1, Dotted = 2, Extension = 3, Axis = 4 };

// What a rep is taken for when it is drawn.
enum class ZORGraphicType { Plain = 0, Wire = 1, Transparent = 2, Volume = 3 };

// The look of a point, at a fixed size on the screen.
enum class ZORSymbolType {
  Cross = 1,
  Plus = 2,
  Concentric = 3,
  Coincident = 4,
  FullCircle = 5,
  FullSquare = 6,
  Star = 7,
  Dot = 8
};

// How a rep is drawn: one word of packed fields, and a colour value.
class ZORGraphicAttributeSet {
 public:
  constexpr ZORGraphicAttributeSet() = default;
  constexpr explicit ZORGraphicAttributeSet(std::uint32_t word) : word_(word) {}

  constexpr bool IsPickable() const { return Get(kNoPick) == 0; }
  constexpr ZORGraphicAttributeSet& SetPickable(bool on) { return Set(kNoPick, on ? 0 : 1); }

  constexpr bool IsHidden() const { return Get(kHidden) != 0; }
  constexpr ZORGraphicAttributeSet& SetHidden(bool on) { return Set(kHidden, on ? 1 : 0); }

  constexpr ZORGraphicType GetType() const { return static_cast<ZORGraphicType>(Get(kType)); }
  constexpr ZORGraphicAttributeSet& SetType(ZORGraphicType type) { return Set(kType, type); }

  // In pixels; 0 draws as 1.
  constexpr int GetThickness() const { return static_cast<int>(Get(kThickness)); }
  constexpr ZORGraphicAttributeSet& SetThickness(int pixels) { return Set(kThickness, pixels); }

  constexpr ZORLineType GetLineType() const { return static_cast<ZORLineType>(Get(kLineType)); }
  constexpr ZORGraphicAttributeSet& SetLineType(ZORLineType type) { return Set(kLineType, type); }

  constexpr ZORColorIndex GetColor() const { return static_cast<ZORColorIndex>(Get(kColor)); }
  constexpr ZORGraphicAttributeSet& SetColor(ZORColorIndex index) { return Set(kColor, index); }

  // Stores the value and makes it the colour that holds.
  constexpr ZORGraphicAttributeSet& SetColorRGBA(const ZORColor& color) {
    value_ = color;
    return SetColor(ZORColorIndex::TrueColor);
  }
  // The colour that holds: the table's entry or the set's own value.
  ZORColor GetColorRGBA() const {
    return GetColor() == ZORColorIndex::TrueColor ? value_ : ColorOfIndex(GetColor());
  }

  bool operator==(const ZORGraphicAttributeSet&) const = default;

 private:
  struct Field {
    int shift;
    std::uint32_t mask;
  };
  static constexpr Field kNoPick{0, 0x1};
  static constexpr Field kHidden{3, 0x1};
  static constexpr Field kType{4, 0x3};
  static constexpr Field kThickness{12, 0x3F};
  static constexpr Field kLineType{18, 0x3F};
  static constexpr Field kColor{24, 0xFF};

  constexpr std::uint32_t Get(Field field) const { return (word_ >> field.shift) & field.mask; }

  template <class Value>
  constexpr ZORGraphicAttributeSet& Set(Field field, Value value) {
    word_ &= ~(field.mask << field.shift);
    word_ |= (static_cast<std::uint32_t>(value) & field.mask) << field.shift;
    return *this;
  }

  // Shown, pickable, solid, in the foreground colour.
  std::uint32_t word_ = 0xFD040400;
  ZORColor value_;
};
