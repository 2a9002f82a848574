// The families played on rows: the row of stacks, a lone card in each
// column, the Aces left alone.

#include "core/RuleIndex.h"
#include "engine/Engine.h"
#include "engine/FamilyRules.h"
#include "engine/families/Families.h"
#include "engine/families/FamilyTests.h"

namespace cardoria::family {

namespace {

// The cards of the row of stacks that lie under another card.
int CoveredInRow(const Session& s) {
  if (Tableaus(s) < 1) return 0;
  const std::string& row = Tableau(s, 0);
  int covered = 0;
  for (int i = 0; i < PileCardCount(row); ++i)
    if (CardAt(row, i) > 0 && s.cards.IsFaceDown(CardAt(row, i))) ++covered;
  return covered;
}

}  // namespace

bool RowOfStacks::Won(const Session& s) const {
  return StockAndWasteEmpty(s) && Tableaus(s) >= 1 && CoveredInRow(s) + 1 == PileCardCount(Tableau(s, 0));
}

// A stack goes onto the stack one or three places to its left, dropped on
// that stack's top card.
bool RowOfStacks::OwnMoves(const Session& s, const std::vector<int>& cards, std::vector<Move>& moves) const {
  if (Tableaus(s) < 1) return false;
  const std::string& row = Tableau(s, 0);
  for (int card : cards)
    for (int at = 0; at < PileCardCount(row); ++at) {
      const int candidate = CardAt(row, at);
      if (candidate > 0 && !s.cards.IsFaceDown(candidate) && RowStackAccepts(s, card, candidate))
        moves.push_back({Move::Drag, card, PileName({PileGroup::Tableau, 0}), at + 1});
    }
  return true;
}

// Every card that a stack covers counts as a card played.
std::optional<int> RowOfStacks::Score(Engine&, const Session& s, int) const {
  return 5 * s.rules[rule::ScoreBase] - s.rules[rule::CardCount] + 5 * CoveredInRow(s);
}

bool OneCardPerColumn::Won(const Session& s) const {
  return AllTableau(s, [](const std::string& p) { return PileCardCount(p) == 1; });
}

bool AcesLeft::Won(const Session& s) const {
  return StockEmpty(s) &&
         AllTableau(s, [](const std::string& p) { return PileCardCount(p) == 1 && CardRank(TopCard(p)) == 1; });
}

void FourOfARank::AfterColumnGrew(Engine& engine, int pile) const { engine.FourOfRankSweep(pile); }

void Companions::AfterFoundationMove(Engine& engine, int card) const { engine.MoveCompanion(card); }

}  // namespace cardoria::family
