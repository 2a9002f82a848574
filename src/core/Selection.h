#pragma once
// Where selection play keeps what the player picked: the selected cards are
// the text of foundation 1, in the order they were selected. Dealing, play
// and the saved-game check all read it from here.

#include <string>
#include <vector>

namespace cardoria {

struct Session;

const std::string& Selection(const Session& session);
std::vector<int> SelectedCards(const Session& session);
bool IsSelected(const Session& session, int card);
// Games whose foundation 1 holds a selection: PairingSum set, Fourteen Out, Pyramid or Chain Crossing.
bool UsesSelection(const Session& session);

}  // namespace cardoria
