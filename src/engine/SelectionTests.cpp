#include "engine/SelectionTests.h"
#include "engine/Legality.h"

#include <optional>
#include <tuple>

#include "core/Cards.h"
#include "core/PlayFamily.h"
#include "core/RuleIndex.h"
#include "core/Session.h"
#include "engine/families/FamilyPlay.h"
#include "table/Layout.h"

namespace cardoria {

namespace {

const std::string& Tableau(const Session& s, int i) { return s.piles.Pile(PileGroup::Tableau, i); }

bool HolesOnly(const std::string& pile) {
  for (int k = 0; k < PileCardCount(pile); ++k)
    if (CardAt(pile, k) != 0) return false;
  return true;
}

// Code positions in tableau pile 1 of the first selected card and of the
// card that completes the count of selected cards; -1 when missing.
std::pair<int, int> RunBounds(const Session& s) {
  const std::string& pile = Tableau(s, 0);
  const std::string& selection = Selection(s);
  const int wanted = PileCardCount(selection);
  const int count = PileCardCount(pile);
  int first = -1;
  for (int k = 0; k < count && first < 0; ++k)
    if (CardAt(pile, k) != 0 && PileHasCard(CardCode(CardAt(pile, k)), selection)) first = k;
  if (first < 0 || wanted == 0) return {first, -1};
  int counted = 0;
  for (int k = first; k < count; ++k) {
    if (CardAt(pile, k) == 0) continue;
    if (++counted == wanted) return {first, k};
  }
  return {first, -1};
}

}  // namespace

int TableauPileOf(const Session& session, int card) {
  if (card <= 0) return -1;
  for (int i = 0; i < Tableaus(session); ++i)
    if (FindCode(Tableau(session, i), card) != std::string::npos) return i;
  return -1;
}

Rect SelectedCardRect(const Session& session, int card) {
  if (card <= 0) return {};
  auto search = [&](PileGroup group, int from, int to) -> std::optional<Rect> {
    for (int i = from; i < to; ++i) {
      const std::size_t at = FindCode(session.piles.Pile(group, i), card);
      if (at == std::string::npos) continue;
      const PileRef pile{group, i};
      if (!PileShown(session, pile)) return Rect{};
      if (group == PileGroup::Stock) return TopCardRect(session, pile);
      return CardInPileRect(session, pile, static_cast<int>(at / 3));
    }
    return std::nullopt;
  };
  for (const auto& [group, from, to] :
       {std::tuple{PileGroup::Stock, 0, kStockPiles}, std::tuple{PileGroup::Tableau, 0, kTableauPiles},
        std::tuple{PileGroup::Reserve, 0, kReservePiles}, std::tuple{PileGroup::Foundation, 1, kFoundationPiles}})
    if (const auto rect = search(group, from, to)) return *rect;
  return {};
}

bool IsUnbrokenRun(const Session& session) {
  const std::string& pile = Tableau(session, 0);
  const std::string& selection = Selection(session);
  const int wanted = PileCardCount(selection);
  const int first = RunBounds(session).first;
  if (first < 0) return true;
  int counted = 0;
  for (int k = first; k < PileCardCount(pile) && counted < wanted; ++k) {
    const int card = CardAt(pile, k);
    if (card == 0) continue;
    if (!PileHasCard(CardCode(card), selection)) return false;
    ++counted;
  }
  return true;
}

bool OuterCardsMatch(const Session& session) {
  const PlayFamily family = FamilyOf(session.rules);
  if (Selection(session).empty() || (family != PlayFamily::MarriageRow && family != PlayFamily::RoyalMarriage))
    return false;
  const std::string& pile = Tableau(session, 0);
  const auto [first, last] = RunBounds(session);
  if (first < 2 || last < 0 || last + 2 >= PileCardCount(pile)) return false;
  const int before = CardAt(pile, first - 2), after = CardAt(pile, last + 2);
  // A hole or a joker has neither a rank nor a suit to share.
  if (CardRank(before) < 1 || CardRank(after) < 1) return false;
  return CardRank(before) == CardRank(after) || CardSuit(before) == CardSuit(after);
}

bool AdjacentInFiveColumns(int a, int b) {
  if (a == b || a < 0 || b < 0) return false;
  return std::abs(a % 5 - b % 5) <= 1 && std::abs(a / 5 - b / 5) <= 1;
}

bool IsFreeInPyramid(const Session& session, int card) {
  const int n = TableauPileOf(session, card);
  if (n < 0) return false;
  const int k = static_cast<int>(FindCode(Tableau(session, n), card) / 3);
  const int count = Tableaus(session);
  bool below = false;
  for (int i = n + 1; i < count && !below; ++i) below = !HolesOnly(Tableau(session, i));
  if (!below) return true;
  const std::string& next = Tableau(session, n + 1);
  return k + 1 < PileCardCount(next) && CardAt(next, k) == 0 && CardAt(next, k + 1) == 0;
}

bool IsGridNeighbour(const Session& session, int a, int b) {
  const int pa = TableauPileOf(session, a), pb = TableauPileOf(session, b);
  if (pa < 0 || pb < 0 || pa == pb) return false;
  if (pb >= Tableaus(session)) return false;
  return std::abs(pa % 7 - pb % 7) <= 1 && std::abs(pa / 7 - pb / 7) <= 1;
}

bool ChainLinks(const Session& session, int previous, int next) {
  const int apart = std::abs(CardRank(previous) - CardRank(next));
  return (apart == 0 || apart == 1 || apart == 12) && IsGridNeighbour(session, previous, next);
}

ChainState IsChainValid(const Session& session) {
  const std::vector<int> chain = SelectedCards(session);
  if (chain.empty()) return {};
  int firstColumn = 0, lastColumn = 0;
  for (std::size_t i = 0; i < chain.size(); ++i) {
    const int pile = TableauPileOf(session, chain[i]);
    if (pile < 0) return {};
    if (i == 0 && pile % 7 != 0) return {};
    if (i > 0) {
      if (!ChainLinks(session, chain[i - 1], chain[i])) return {};
    }
    firstColumn += pile % 7 == 0;
    lastColumn += pile % 7 == 6;
  }
  const bool valid = firstColumn == 1 && lastColumn <= 1;
  return {valid, valid && lastColumn == 1};
}

bool SelectionAccepted(const Session& session, int pressed) {
  return FamilyPlayOf(FamilyOf(session.rules)).AcceptsSelection(session, SelectedCards(session), pressed);
}

bool SelectionComplete(const Session& session) {
  const std::vector<int> cards = SelectedCards(session);
  return !cards.empty() && FamilyPlayOf(FamilyOf(session.rules)).SelectionComplete(session, cards);
}

bool MonteCarloPair(const Session& session, int pressed) {
  const std::vector<int> cards = SelectedCards(session);
  if (cards.size() != 2) return false;
  int first = -1;
  for (int i = 0; i < Tableaus(session) && first < 0; ++i)
    if (CardAt(Tableau(session, i), 0) == cards.front()) first = i;
  return first >= 0 && CardRank(cards[0]) == CardRank(cards[1]) &&
         AdjacentInFiveColumns(first, TableauPileOf(session, pressed));
}

}  // namespace cardoria
