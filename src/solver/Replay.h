#pragma once
// Carrying out a solver move on a table: the engine plays it by its cards
// and piles, with the press, drop and release a player's mouse would make.
// The search, the window's hints, the demos and `cardoria-cli play` all play
// moves through here; the tests play the same lines with the mouse too.

#include <cstdint>

#include "solver/Solver.h"

namespace cardoria {
class Engine;
struct Session;
}  // namespace cardoria

namespace cardoria::solver {

// Plays the move; true when the table changed.
bool PlayMove(Engine& engine, Session& session, const Move& move);

// The same without telling whether anything changed, for callers that judge
// that themselves.
void PerformMove(Engine& engine, Session& session, const Move& move);

// A 64-bit digest of what the player sees and what play still allows: every
// pile with the faces of its cards, the passes through the stock and the
// deals made.
std::uint64_t PositionHash(const Session& session);

}  // namespace cardoria::solver
