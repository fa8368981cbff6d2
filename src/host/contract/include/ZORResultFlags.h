#pragma once

#include <array>
#include <cstddef>
#include <type_traits>

// A row of 0/1 flags, stored as integers in documents and settings. It is indexed by the
// enumerations that name its entries: `flags[BetweenFlag::Distance3D]`.
template <std::size_t Count>
struct ZORResultFlags : std::array<int, Count> {
  using std::array<int, Count>::operator[];

  template <class Flag>
  requires std::is_enum_v<Flag>
  constexpr int& operator[](Flag flag) { return (*this)[static_cast<std::size_t>(flag)]; }

  template <class Flag>
  requires std::is_enum_v<Flag>
  constexpr int operator[](Flag flag) const { return (*this)[static_cast<std::size_t>(flag)]; }

  // The row with 1 at each of `flags` and 0 elsewhere.
  template <class... Flag>
  static constexpr ZORResultFlags With(Flag... flags) {
    ZORResultFlags row{};
    ((row[flags] = 1), ...);
    return row;
  }
};

inline constexpr std::size_t kResultCustomizationSize = 36;

// What a between or item measure computes and shows; each kind gives the entries its own meaning.
using ZORResultCustomization = ZORResultFlags<kResultCustomizationSize>;
