#pragma once
// The classes of the families that differ from the standard game, for the
// lookup of FamilyPlay.cpp. Each is defined in the file of its kind.

#include "engine/families/FamilyPlay.h"

namespace cardoria::family {

// Rows: the row of stacks, the rows that shrink to their ends, the game won
// by a lone card in each column and the one won by the Aces left alone.
struct RowOfStacks final : FamilyPlay {
  bool Won(const Session& s) const override;
  std::optional<int> Score(Engine& engine, const Session& s) const override;
};
struct ShrinkingRow final : FamilyPlay {
  bool Won(const Session& s) const override;
};
struct OneCardPerColumn final : FamilyPlay {
  bool Won(const Session& s) const override;
};
struct AcesLeft final : FamilyPlay {
  bool Won(const Session& s) const override;
};

// Boards: the game of gaps, the sliding board, the peg board and the poker
// grid.
struct Gaps final : FamilyPlay {
  bool Won(const Session& s) const override;
  std::optional<int> Score(Engine& engine, const Session& s) const override;
};
struct SlidingBoard final : FamilyPlay {
  bool Won(const Session& s) const override;
  std::optional<int> Score(Engine& engine, const Session& s) const override;
};
struct PegBoard final : FamilyPlay {
  bool Won(const Session& s) const override;
  std::optional<int> Score(Engine& engine, const Session& s) const override;
};
struct PokerGrid final : FamilyPlay {
  bool Won(const Session& s) const override;
  std::optional<int> Score(Engine& engine, const Session& s) const override;
};

// Memory: the run from the Ace, the pairs turned up two at a time (each
// miss costing `missCost`, each pair worth `pairWorth`), and the twins.
struct RunFromAce final : FamilyPlay {
  bool Won(const Session& s) const override;
  std::optional<int> Score(Engine& engine, const Session& s) const override;
};
struct MatchedPairs final : FamilyPlay {
  MatchedPairs(int missCost, int pairWorth) : missCost(missCost), pairWorth(pairWorth) {}
  bool Won(const Session& s) const override;
  std::optional<int> Score(Engine& engine, const Session& s) const override;
  int missCost, pairWorth;
};
struct Twins final : FamilyPlay {
  std::optional<int> Score(Engine& engine, const Session& s) const override;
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
};

}  // namespace cardoria::family
