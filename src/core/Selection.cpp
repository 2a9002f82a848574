#include "core/Selection.h"

#include "core/Cards.h"
#include "core/PlayFamily.h"
#include "core/RuleIndex.h"
#include "core/Session.h"

namespace cardoria {

const std::string& Selection(const Session& session) { return session.piles.Pile(PileGroup::Foundation, 0); }

std::vector<int> SelectedCards(const Session& session) {
  const std::string& text = Selection(session);
  std::vector<int> cards;
  for (int k = 0; k < PileCardCount(text); ++k) cards.push_back(CardAt(text, k));
  return cards;
}

bool IsSelected(const Session& session, int card) {
  return card > 0 && FindCode(Selection(session), card) != std::string::npos;
}

bool UsesSelection(const Session& session) {
  const PlayFamily family = FamilyOf(session.rules);
  return session.rules[rule::PairingSum] != 0 || family == PlayFamily::FourteenOut || family == PlayFamily::Pyramid ||
         family == PlayFamily::ChainCrossing;
}

}  // namespace cardoria
