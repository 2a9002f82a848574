#include "core/SpaceRule.h"

namespace cardoria {

const std::vector<SpaceRuleName>& SpaceRuleNames() {
  using enum SpaceRule;
  static const std::vector<SpaceRuleName> names = {
      {AnyCard, "any-card"},
      {Nothing, "nothing"},
      {AceOnly, "ace-only"},
      {TwoOnly, "two-only"},
      {ThreeOnly, "three-only"},
      {FourOnly, "four-only"},
      {FiveOnly, "five-only"},
      {SixOnly, "six-only"},
      {SevenOnly, "seven-only"},
      {EightOnly, "eight-only"},
      {NineOnly, "nine-only"},
      {TenOnly, "ten-only"},
      {JackOnly, "jack-only"},
      {QueenOnly, "queen-only"},
      {KingOnly, "king-only"},
      {AcesColoursBalanced, "aces-colours-balanced"},
      {CompletedRunsDown, "completed-runs-down"},
      {CompletedSuitsDown, "completed-suits-down"},
      {KingsSuitsApart, "kings-suits-apart"},
      {AcesSuitsApart, "aces-suits-apart"},
      {TwosSuitsApart, "twos-suits-apart"},
      {SingleCard, "single-card"},
      {FromStockOrWaste, "from-stock-or-waste"},
      {NotFromTableau, "not-from-tableau"},
      {SameRankAsFoundations, "same-rank-as-foundations"},
      {SameRankAsFoundationsNotFromTableau, "same-rank-as-foundations-not-from-tableau"},
      {CompletedSuitsUp, "completed-suits-up"},
      {Unmarked, "unmarked"},
  };
  return names;
}

std::optional<SpaceRule> SpaceRuleNamed(std::string_view name) { return ValueNamed(SpaceRuleNames(), name); }

std::optional<SpaceRule> SpaceRuleOf(int value) {
  if (NameOfValue(SpaceRuleNames(), value) == nullptr) return std::nullopt;
  return static_cast<SpaceRule>(value);
}

const char* SpaceRuleNameOf(int value) { return NameOfValue(SpaceRuleNames(), value); }

}  // namespace cardoria
