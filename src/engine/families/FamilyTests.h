#pragma once
// Tests on the table that several families' classes share.

#include <string>

#include "core/Cards.h"
#include "core/Session.h"
#include "engine/Legality.h"

namespace cardoria::family {

inline const std::string& Tableau(const Session& s, int i) { return s.piles.Pile(PileGroup::Tableau, i); }

inline bool StockEmpty(const Session& s) { return s.piles.Pile(PileGroup::Stock, kStockItem).empty(); }

inline bool StockAndWasteEmpty(const Session& s) {
  return StockEmpty(s) && s.piles.Pile(PileGroup::Stock, kWasteItem).empty();
}

inline bool ReservesEmpty(const Session& s) {
  for (int r = 0; r < Reserves(s); ++r)
    if (!s.piles.Pile(PileGroup::Reserve, r).empty()) return false;
  return true;
}

// Whether every tableau pile passes the test.
template <typename Test>
bool AllTableau(const Session& s, Test test) {
  for (int i = 0; i < Tableaus(s); ++i)
    if (!test(Tableau(s, i))) return false;
  return true;
}

// The games won by reaching their winning score.
bool WonByScore(const Session& s);

}  // namespace cardoria::family
