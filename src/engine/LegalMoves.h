#pragma once
// The moves play allows from a position, as moves by cards and piles: what
// the solver searches and the hints choose among.

#include <functional>
#include <vector>

#include "engine/Move.h"

namespace cardoria {

class Engine;
struct Session;

// Games played by pressing cards (selecting them, or sending them to the
// discards) rather than by dragging them.
bool PlaysBySelection(const Session& session);

// Every face-up card a press may lift or select; with `turns`, a click on
// each column whose top card lies face down too.
std::vector<int> MovableCards(const Session& session, std::vector<Move>* turns);

// Every move worth trying from the position on the engine's table: the
// family's own moves, the presses of selection play, each drag that the
// engine's judge accepts with the card lifted as a press lifts it (never
// onto the pile it comes from), the clicks on the stock and the redeal of
// an empty waste. A drag is judged on a press, which changes the table:
// `restore` puts the position back after each one.
std::vector<Move> LegalMoves(Engine& engine, Session& session, const std::function<void()>& restore);

}  // namespace cardoria
