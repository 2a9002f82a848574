#pragma once
// What an empty pile takes: the values of TableauSpace, and of
// FoundationBase, where a foundation's first card comes from the same rule.
// Each is named once, in the table of SpaceRule.cpp, which the game sources,
// the engine, the solver and the rules pages share; the catalogue keeps the
// number.

#include <optional>
#include <string_view>
#include <vector>

#include "core/ValueNames.h"

namespace cardoria {

enum class SpaceRule : int {
  AnyCard = -1,
  Nothing = 0,
  // A card of one rank only.
  AceOnly = 1,
  TwoOnly = 2,
  ThreeOnly = 3,
  FourOnly = 4,
  FiveOnly = 5,
  SixOnly = 6,
  SevenOnly = 7,
  EightOnly = 8,
  NineOnly = 9,
  TenOnly = 10,
  JackOnly = 11,
  QueenOnly = 12,
  KingOnly = 13,
  // An Ace, the foundations of this rule holding as many red as black suits.
  AcesColoursBalanced = 81,
  // Foundations that take a whole run, King down to Ace, from a column: in
  // the colours the column builds in, or of one suit; and from Ace up.
  CompletedRunsDown = 82,
  CompletedSuitsDown = 83,
  // A King, an Ace or a Two of a suit no other foundation of the rule has,
  // red and black balanced.
  KingsSuitsApart = 84,
  AcesSuitsApart = 85,
  TwosSuitsApart = 90,
  SingleCard = 86,  // any card moved alone
  FromStockOrWaste = 87,
  NotFromTableau = 88,
  // The rank the foundations started with (from anywhere, or not from the tableau).
  SameRankAsFoundations = 92,
  SameRankAsFoundationsNotFromTableau = 93,
  CompletedSuitsUp = 95,
  Unmarked = 94,  // nothing, and the empty pile shows no mark either
};

constexpr int SpaceCode(SpaceRule rule) { return static_cast<int>(rule); }

// As a game source writes them: "king-only"
using SpaceRuleName = ValueName<SpaceRule>;

const std::vector<SpaceRuleName>& SpaceRuleNames();
std::optional<SpaceRule> SpaceRuleNamed(std::string_view name);
// The rule of a number, or nothing for a number no rule has.
std::optional<SpaceRule> SpaceRuleOf(int value);
// The name of a value, or nothing for a number no rule has.
const char* SpaceRuleNameOf(int value);

}  // namespace cardoria
