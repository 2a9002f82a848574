#pragma once
// What a family of play does beyond the standard game: when its table is
// won, what it scores, what a press on its tableau does, the moves of its
// own places and the groups of cards it takes away. Each family that differs
// is a class behind this interface, found from the family in one place
// (FamilyPlayOf), so play asks the family's class instead of asking which
// family it is.

#include <optional>
#include <vector>

#include "core/PlayFamily.h"
#include "engine/Move.h"

namespace cardoria {

class Engine;
struct HitResult;
struct Session;

class FamilyPlay {
 public:
  virtual ~FamilyPlay() = default;

  // Whether the table is won; by default once the stock, the waste, the
  // reserves and the tableau are all empty.
  virtual bool Won(const Session& session) const;
  // The score the table is worth, by default the standard score; nothing
  // when the family shows its score itself. `moved` is the card just moved
  // (-1 when the score is asked for otherwise).
  virtual std::optional<int> Score(Engine& engine, const Session& session, int moved) const;
  // Whether the win is judged after every move, for the families won by
  // what is left on the table, which a move to a tableau pile or a reserve
  // changes as much as one to a foundation.
  virtual bool WonByAnyMove() const { return false; }
  // A press on a tableau card that the family plays itself (true), or
  // leaves to ordinary play (false, the default).
  virtual bool TableauPress(Engine& engine, const Session& session, int button, const HitResult& hit) const;
  // Whether its cards are played by presses (sent to the discards) rather
  // than dragged; selection play is played by presses too.
  virtual bool PlayedByPresses() const { return false; }
  // The moves of a family whose movable `cards` go into places of its own
  // rather than onto piles, added to `moves`; true when these are all the
  // moves its cards have.
  virtual bool OwnMoves(const Session& session, const std::vector<int>& cards, std::vector<Move>& moves) const;

  // What the family does after a move: once cards have landed on column
  // `pile` (by a move or a deal from the stock); once a card has been
  // moved onto a column; once `card` has gone to a foundation.
  virtual void AfterColumnGrew(Engine&, int /*pile*/) const {}
  virtual void AfterMoveToColumn(Engine&) const {}
  virtual void AfterFoundationMove(Engine&, int /*card*/) const {}

  // Selection play. Whether the selected cards, the last pressed being
  // `pressed`, may still grow into a group the family takes (by default
  // always), and whether they are one (by default when their ranks add up
  // to the pairing sum).
  virtual bool AcceptsSelection(const Session& session, const std::vector<int>& cards, int pressed) const;
  virtual bool SelectionComplete(const Session& session, const std::vector<int>& cards) const;
};

const FamilyPlay& FamilyPlayOf(PlayFamily family);

}  // namespace cardoria
