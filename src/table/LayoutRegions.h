#pragma once
// What the placing of the piles and the questions of where each card lies
// share: the regions of the position table that hold the pile origins, and
// the small readings of the rules both make.

#include <cstdlib>

#include "core/Session.h"

namespace cardoria::layout_detail {

// PositionTable regions of the pile origins.
inline constexpr int kFoundX = 0, kFoundY = 17, kResX = 34, kResY = 43, kStockX = 52, kStockY = 56;
inline constexpr int kScrollOffset = 86, kTableBottom = 89, kStockCopy = 97;

inline int Trunc(double value) { return static_cast<int>(value); }

// The free layout of the row games: the cards of a tableau pile lie side by
// side and wrap into further rows at the table's right edge.
inline constexpr int kRowLayout = 8, kRowLayoutGap = 10;

inline int R(const Session& s, int index) { return s.rules[index]; }

// The first decimal digit of a row value.
inline int RowDigit(int value) {
  value = std::abs(value);
  while (value >= 10) value /= 10;
  return value;
}

}  // namespace cardoria::layout_detail
