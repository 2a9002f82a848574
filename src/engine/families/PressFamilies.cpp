// The families whose tableau cards are pressed rather than dragged: the
// pyramid, the top cards paired by their sums, the chains across the grid
// and the columns discarded from one card at a time.

#include "engine/Engine.h"
#include "engine/SelectionTests.h"
#include "engine/families/Families.h"
#include "engine/families/FamilyTests.h"

namespace cardoria::family {

namespace {

bool IsTopOfColumn(const Session& s, int card, int pile) {
  return pile >= 0 && TopCard(s.piles.Pile(PileGroup::Tableau, pile)) == card;
}

}  // namespace

bool Pyramid::Won(const Session& s) const {
  return StockAndWasteEmpty(s) && ReservesEmpty(s) && AllTableau(s, [](const std::string& p) {
           for (int k = 0; k < PileCardCount(p); ++k)
             if (CardAt(p, k) != 0) return false;
           return true;
         });
}

bool Pyramid::TableauPress(Engine& engine, const Session& s, int button, const HitResult& hit) const {
  if (button != kLeftButton) return false;
  if (IsFreeInPyramid(s, hit.card)) engine.SelectForSum(hit.card, hit.rect);
  return true;
}

bool TopCardSums::TableauPress(Engine& engine, const Session& s, int button, const HitResult& hit) const {
  if (button != kLeftButton) return false;
  if (IsTopOfColumn(s, hit.card, TableauPileOf(s, hit.card))) engine.SelectForSum(hit.card, hit.rect);
  return true;
}

bool Chains::TableauPress(Engine& engine, const Session&, int, const HitResult& hit) const {
  engine.SelectForSum(hit.card, hit.rect);
  return true;
}

bool Discards::TableauPress(Engine& engine, const Session& s, int button, const HitResult& hit) const {
  if (button != kLeftButton) return false;
  const int pile = TableauPileOf(s, hit.card);
  if (IsTopOfColumn(s, hit.card, pile)) engine.DiscardPressed(hit, pile);
  return true;
}

}  // namespace cardoria::family
