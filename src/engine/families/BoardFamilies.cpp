// The families played on a board of places: the game of gaps, the sliding
// board, the peg board and the poker grid.

#include "core/RuleIndex.h"
#include "engine/Engine.h"
#include "engine/families/Families.h"
#include "engine/families/FamilyTests.h"

namespace cardoria::family {

namespace {

// The run of pile text from its second card upward in the first card's suit.
int RunAfterTwo(const std::string& pile) {
  const int count = PileCardCount(pile);
  if (count < 1 || CardRank(CardAt(pile, 0)) != 2) return -1;
  int run = 0;
  for (int k = 1; k + 1 < count; ++k) {
    const int card = CardAt(pile, k), below = CardAt(pile, k - 1);
    if (CardSuit(card) != CardSuit(CardAt(pile, 0)) || CardRank(card) != CardRank(below) + 1) break;
    ++run;
  }
  return run;
}

}  // namespace

bool Gaps::Won(const Session& s) const {
  const std::string& first = Tableau(s, 0);
  if (first.size() < 3 || first.substr(first.size() - 3) != "000") return false;
  // Each row is its suit from the 2 up with the hole last, as the score
  // counts it.
  return AllTableau(s, [](const std::string& p) {
    const int count = PileCardCount(p);
    if (count < 2 || CardAt(p, 0) <= 0 || CardRank(CardAt(p, 0)) != 2) return false;
    for (int k = 1; k + 1 < count; ++k) {
      if (CardAt(p, k) <= 0 || CardSuit(CardAt(p, k)) != CardSuit(CardAt(p, k - 1)) ||
          CardRank(CardAt(p, k)) != CardRank(CardAt(p, k - 1)) + 1)
        return false;
    }
    return true;
  });
}

// A card goes into a gap of a row, not onto a pile.
bool Gaps::OwnMoves(const Session& s, const std::vector<int>& cards, std::vector<Move>& moves) const {
  for (int t = 0; t < Tableaus(s); ++t) {
    const std::string& row = Tableau(s, t);
    for (int place = 1; place <= PileCardCount(row); ++place) {
      if (CardAt(row, place - 1) != 0) continue;
      for (int card : cards)
        if (GapAccepts(s, card, t, place))
          moves.push_back({Move::Drag, card, PileName({PileGroup::Tableau, t}), place});
    }
  }
  return true;
}

std::optional<int> Gaps::Score(Engine&, const Session& s, int) const {
  int score = 5 * s.rules[rule::ScoreBase] - s.rules[rule::CardCount];
  for (int i = 0; i < Tableaus(s); ++i) {
    const int run = RunAfterTwo(Tableau(s, i));
    if (run >= 0) score += 5 + 5 * run;
  }
  return score;
}

bool SlidingBoard::Won(const Session& s) const { return WonByScore(s); }

std::optional<int> SlidingBoard::Score(Engine&, const Session& s, int) const {
  int score = -s.rules[rule::CardCount];
  for (int i = 0; i < Tableaus(s); ++i) {
    const std::string& pile = Tableau(s, i);
    if (pile.empty() || (CardAt(pile, 0) != i + 1 && CardAt(pile, 0) != i + 14)) break;
    score += 10;
  }
  return score;
}

bool PegBoard::Won(const Session& s) const { return WonByScore(s); }

std::optional<int> PegBoard::Score(Engine&, const Session& s, int) const {
  return -s.rules[rule::CardCount] + 10 * PileCardCount(s.piles.Pile(PileGroup::Stock, kSecondWasteItem));
}

bool PokerGrid::Won(const Session& s) const {
  return AllTableau(s, [](const std::string& p) { return !p.empty(); });
}

// The grid's score comes with the hands it names, on the poker panel.
std::optional<int> PokerGrid::Score(Engine& engine, const Session&, int moved) const {
  engine.ScorePokerGrid(moved);
  return std::nullopt;
}

}  // namespace cardoria::family
