#pragma once
// The classes of the families that differ from the standard game, for the
// lookup of FamilyPlay.cpp. Each is defined in the file of its kind.

#include <vector>

#include "engine/families/FamilyPlay.h"

namespace cardoria::family {

// Rows: the row of stacks, the game won by a lone card in each column and
// the one won by the Aces left alone.
struct RowOfStacks final : FamilyPlay {
  bool Won(const Session& s) const override;
  std::optional<int> Score(Engine& engine, const Session& s, int moved) const override;
  bool OwnMoves(const Session& s, const std::vector<int>& cards, std::vector<Move>& moves) const override;
};
struct OneCardPerColumn final : FamilyPlay {
  bool Won(const Session& s) const override;
  bool WonByAnyMove() const override { return true; }
};
struct AcesLeft final : FamilyPlay {
  bool Won(const Session& s) const override;
  bool WonByAnyMove() const override { return true; }
};

// Boards: the game of gaps, the sliding board, the peg board and the poker
// grid.
struct Gaps final : FamilyPlay {
  bool Won(const Session& s) const override;
  std::optional<int> Score(Engine& engine, const Session& s, int moved) const override;
  bool OwnMoves(const Session& s, const std::vector<int>& cards, std::vector<Move>& moves) const override;
};
struct SlidingBoard final : FamilyPlay {
  bool Won(const Session& s) const override;
  bool WonByAnyMove() const override { return true; }
  std::optional<int> Score(Engine& engine, const Session& s, int moved) const override;
};
struct PegBoard final : FamilyPlay {
  bool Won(const Session& s) const override;
  bool WonByAnyMove() const override { return true; }
  std::optional<int> Score(Engine& engine, const Session& s, int moved) const override;
};
struct PokerGrid final : FamilyPlay {
  bool Won(const Session& s) const override;
  std::optional<int> Score(Engine& engine, const Session& s, int moved) const override;
};

// Memory: the run from the Ace, the pairs turned up two at a time (each
// miss costing `missCost`, each pair worth `pairWorth`), and the twins.
struct RunFromAce final : FamilyPlay {
  bool Won(const Session& s) const override;
  std::optional<int> Score(Engine& engine, const Session& s, int moved) const override;
};
struct MatchedPairs final : FamilyPlay {
  MatchedPairs(int missCost, int pairWorth) : missCost(missCost), pairWorth(pairWorth) {}
  bool Won(const Session& s) const override;
  std::optional<int> Score(Engine& engine, const Session& s, int moved) const override;
  int missCost, pairWorth;
};
struct Twins final : FamilyPlay {
  std::optional<int> Score(Engine& engine, const Session& s, int moved) const override;
  void AfterMoveToColumn(Engine& engine) const override;
};

// Presses: the pyramid and the top cards that pair by their sums, the
// chains across the grid, and the columns discarded from one card at a time.
struct Pyramid final : FamilyPlay {
  bool Won(const Session& s) const override;
  bool TableauPress(Engine& engine, const Session& s, int button, const HitResult& hit) const override;
};
struct TopCardSums final : FamilyPlay {
  bool TableauPress(Engine& engine, const Session& s, int button, const HitResult& hit) const override;
};
struct Chains final : FamilyPlay {
  bool TableauPress(Engine& engine, const Session& s, int button, const HitResult& hit) const override;
};
struct Discards final : FamilyPlay {
  bool TableauPress(Engine& engine, const Session& s, int button, const HitResult& hit) const override;
  bool PlayedByPresses() const override { return true; }
};

// Pairing: the groups each family takes away, selected card by card.
struct Fifteens final : FamilyPlay {
  bool AcceptsSelection(const Session& s, const std::vector<int>& cards, int pressed) const override;
  bool SelectionComplete(const Session& s, const std::vector<int>& cards) const override;
};
struct Thirteens final : FamilyPlay {
  bool AcceptsSelection(const Session& s, const std::vector<int>& cards, int pressed) const override;
};
// Pairs of one rank from the tops of the piles, or from any face-up card.
struct TopPairs final : FamilyPlay {
  bool AcceptsSelection(const Session& s, const std::vector<int>& cards, int pressed) const override;
  bool SelectionComplete(const Session& s, const std::vector<int>& cards) const override;
};
struct FaceUpPairs final : FamilyPlay {
  bool AcceptsSelection(const Session& s, const std::vector<int>& cards, int pressed) const override;
  bool SelectionComplete(const Session& s, const std::vector<int>& cards) const override;
};
// Two cards that make eleven, or a Jack, Queen and King; `faceUpOnly` where
// some cards lie face down.
struct Elevens final : FamilyPlay {
  explicit Elevens(bool faceUpOnly) : faceUpOnly(faceUpOnly) {}
  bool AcceptsSelection(const Session& s, const std::vector<int>& cards, int pressed) const override;
  bool SelectionComplete(const Session& s, const std::vector<int>& cards) const override;
  bool faceUpOnly;
};
struct Eighteens final : FamilyPlay {
  bool AcceptsSelection(const Session& s, const std::vector<int>& cards, int pressed) const override;
  bool SelectionComplete(const Session& s, const std::vector<int>& cards) const override;
};
struct Decade final : FamilyPlay {
  bool SelectionComplete(const Session& s, const std::vector<int>& cards) const override;
};
// The row that shrinks to its two ends; `royal` keeps the Queen and King of
// hearts out of every marriage.
struct Marriages final : FamilyPlay {
  explicit Marriages(bool royal) : royal(royal) {}
  bool Won(const Session& s) const override;
  bool AcceptsSelection(const Session& s, const std::vector<int>& cards, int pressed) const override;
  bool SelectionComplete(const Session& s, const std::vector<int>& cards) const override;
  bool royal;
};
struct MultiplesOfSeven final : FamilyPlay {
  bool AcceptsSelection(const Session& s, const std::vector<int>& cards, int pressed) const override;
  bool SelectionComplete(const Session& s, const std::vector<int>& cards) const override;
};
struct Nines final : FamilyPlay {
  bool AcceptsSelection(const Session& s, const std::vector<int>& cards, int pressed) const override;
  bool SelectionComplete(const Session& s, const std::vector<int>& cards) const override;
};

// Columns of one rank swept away once four of it lie on top of one.
struct FourOfARank final : FamilyPlay {
  void AfterColumnGrew(Engine& engine, int pile) const override;
};
// Each Jack or King sent home takes its companion, the Ace or Queen of its
// suit, along.
struct Companions final : FamilyPlay {
  void AfterFoundationMove(Engine& engine, int card) const override;
};

}  // namespace cardoria::family
