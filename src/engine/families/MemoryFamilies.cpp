// The memory games: the run from the Ace, the pairs turned up two at a
// time, and the twins laid beside each other.

#include "core/RuleIndex.h"
#include "engine/Engine.h"
#include "engine/families/Families.h"
#include "engine/families/FamilyTests.h"

namespace cardoria::family {

namespace {

int Pairs(const Session& s) { return PileCardCount(s.piles.Pile(PileGroup::Stock, kSecondWasteItem)) / 2; }

}  // namespace

bool RunFromAce::Won(const Session& s) const { return WonByScore(s); }

std::optional<int> RunFromAce::Score(Engine& engine, const Session&, int) const {
  const int penalty = engine.PenaltyCount();
  return 15 * engine.ExtendRun(0) - 52 - penalty;
}

bool MatchedPairs::Won(const Session& s) const { return WonByScore(s); }

std::optional<int> MatchedPairs::Score(Engine& engine, const Session& s, int) const {
  return -missCost * engine.PenaltyCount() - 52 + pairWorth * Pairs(s);
}

void Twins::AfterMoveToColumn(Engine& engine) const { engine.CheckTwinsPlaced(); }

std::optional<int> Twins::Score(Engine& engine, const Session& s, int) const {
  return -s.rules[rule::CardCount] + 10 * engine.CountTwinMatches(false);
}

}  // namespace cardoria::family
