// The families that take cards away in groups the player selects: which
// groups each takes, and when a selection is complete.

#include <algorithm>
#include <array>
#include <vector>

#include "core/RuleIndex.h"
#include "engine/SelectionTests.h"
#include "engine/families/Families.h"
#include "engine/families/FamilyTests.h"

namespace cardoria::family {

namespace {

// Jack, Queen and King count 10 in Decade.
int TenValue(int card) { return std::min(CardRank(card), 10); }

int RankSum(const std::vector<int>& cards) {
  int sum = 0;
  for (int card : cards) sum += CardRank(card);
  return sum;
}

struct Split {
  std::vector<int> low, high;
};
// Cards up to `lowest` and cards above it.
Split SplitAt(const std::vector<int>& cards, int lowest) {
  Split split;
  for (int card : cards) (CardRank(card) <= lowest ? split.low : split.high).push_back(card);
  return split;
}

bool RanksDistinct(const std::vector<int>& cards) {
  std::array<int, 14> seen{};
  for (int card : cards) {
    const int rank = CardRank(card);
    if (rank < 1) continue;
    if (seen[static_cast<std::size_t>(rank)]++ > 0) return false;
  }
  return true;
}

bool AllOneRank(const std::vector<int>& cards) {
  return std::all_of(cards.begin(), cards.end(), [&](int c) { return CardRank(c) == CardRank(cards.front()); });
}

bool IsTopOfItsPile(const Session& s, int card) {
  const int pile = TableauPileOf(s, card);
  return pile >= 0 && TopCard(Tableau(s, pile)) == card;
}

// Low cards and court cards never mix; at most two low cards; court cards of
// different ranks only (Elevens, Nines and Hidden Elevens).
bool LowOrDistinctCourt(const Split& split) {
  if (!split.low.empty() && !split.high.empty()) return false;
  return split.low.size() <= 2 && RanksDistinct(split.high);
}

bool OneOfEachAbove(const Split& split, int lowest) {
  return split.low.empty() && static_cast<int>(split.high.size()) == 13 - lowest && RanksDistinct(split.high);
}

bool IsSameRankPair(const std::vector<int>& cards) { return cards.size() == 2 && AllOneRank(cards); }

// At most two cards, and two only of one rank.
bool PairSoFar(const std::vector<int>& cards) { return cards.size() <= 2 && (cards.size() < 2 || AllOneRank(cards)); }

bool ElevenOrCourtRun(const std::vector<int>& cards) {
  const Split split = SplitAt(cards, 10);
  return (split.high.empty() && cards.size() == 2 && RankSum(cards) == 11) || OneOfEachAbove(split, 10);
}

}  // namespace

// Fifteens: low cards that stay within fifteen, or court cards and tens of
// different ranks; the games of tens and of fours take tens in pairs or four
// of a rank.
bool Fifteens::AcceptsSelection(const Session& s, const std::vector<int>& cards, int) const {
  const int sum = s.rules[rule::PairingSum];
  const Split split = SplitAt(cards, 9);
  if (sum == 15) {
    if (!split.low.empty() && !split.high.empty()) return false;
    return RankSum(split.low) <= 15 && RanksDistinct(split.high);
  }
  if (!split.high.empty() && !(split.low.empty() && AllOneRank(split.high))) return false;
  return !(sum == 10 && !split.low.empty() && split.low.size() > 2);
}

bool Fifteens::SelectionComplete(const Session& s, const std::vector<int>& cards) const {
  const int target = s.rules[rule::PairingSum];
  const Split split = SplitAt(cards, 9);
  if (target == 15) return split.high.empty() ? RankSum(cards) == 15 : OneOfEachAbove(split, 9);
  if (split.low.empty()) return cards.size() == 4 && AllOneRank(cards);
  if (!split.high.empty()) return false;
  return target == 10 && cards.size() == 2 && RankSum(cards) == 10;
}

bool Thirteens::AcceptsSelection(const Session&, const std::vector<int>& cards, int) const { return cards.size() <= 2; }

bool TopPairs::AcceptsSelection(const Session& s, const std::vector<int>& cards, int pressed) const {
  return IsTopOfItsPile(s, pressed) && PairSoFar(cards);
}

bool TopPairs::SelectionComplete(const Session&, const std::vector<int>& cards) const { return IsSameRankPair(cards); }

bool FaceUpPairs::AcceptsSelection(const Session& s, const std::vector<int>& cards, int pressed) const {
  return !s.cards.IsFaceDown(pressed) && PairSoFar(cards);
}

bool FaceUpPairs::SelectionComplete(const Session&, const std::vector<int>& cards) const {
  return IsSameRankPair(cards);
}

bool Elevens::AcceptsSelection(const Session& s, const std::vector<int>& cards, int pressed) const {
  if (faceUpOnly && (s.cards.IsFaceDown(pressed) || cards.size() > 3)) return false;
  return LowOrDistinctCourt(SplitAt(cards, 10));
}

bool Elevens::SelectionComplete(const Session&, const std::vector<int>& cards) const { return ElevenOrCourtRun(cards); }

bool Eighteens::AcceptsSelection(const Session&, const std::vector<int>& cards, int) const {
  const Split split = SplitAt(cards, 10);
  const bool ace = std::any_of(cards.begin(), cards.end(), [](int c) { return CardRank(c) == 1; });
  return cards.size() <= 4 && split.high.size() <= 1 && split.low.size() <= 3 && (!ace || cards.size() == 1) &&
         RanksDistinct(cards);
}

bool Eighteens::SelectionComplete(const Session&, const std::vector<int>& cards) const {
  if (cards.size() == 1) return CardRank(cards.front()) == 1;
  const Split split = SplitAt(cards, 10);
  return cards.size() == 4 && split.high.size() == 1 && RankSum(split.low) == 18 &&
         std::all_of(split.low.begin(), split.low.end(), [](int c) { return CardRank(c) >= 2; });
}

bool Decade::SelectionComplete(const Session& s, const std::vector<int>& cards) const {
  int value = 0;
  for (int card : cards) value += TenValue(card);
  return (value == 10 || value == 20 || value == 30) && cards.size() >= 2 && IsUnbrokenRun(s);
}

bool Marriages::Won(const Session& s) const { return StockEmpty(s) && PileCardCount(Tableau(s, 0)) <= 4; }

// The royal couple, the Queen and King of hearts, stay to the end.
bool Marriages::AcceptsSelection(const Session& s, const std::vector<int>& cards, int) const {
  if (royal && std::any_of(cards.begin(), cards.end(), [](int c) { return c == 12 || c == 13; })) return false;
  return cards.size() <= 2 && IsUnbrokenRun(s);
}

bool Marriages::SelectionComplete(const Session& s, const std::vector<int>&) const {
  return IsUnbrokenRun(s) && OuterCardsMatch(s);
}

bool MultiplesOfSeven::AcceptsSelection(const Session& s, const std::vector<int>& cards, int) const {
  return cards.size() <= 3 && IsUnbrokenRun(s);
}

bool MultiplesOfSeven::SelectionComplete(const Session&, const std::vector<int>& cards) const {
  return RankSum(cards) > 0 && RankSum(cards) % 7 == 0;
}

bool Nines::AcceptsSelection(const Session&, const std::vector<int>& cards, int) const {
  return LowOrDistinctCourt(SplitAt(cards, 9));
}

bool Nines::SelectionComplete(const Session&, const std::vector<int>& cards) const {
  const Split split = SplitAt(cards, 9);
  return (split.high.empty() && cards.size() <= 2 && RankSum(cards) == 9) || OneOfEachAbove(split, 9);
}

}  // namespace cardoria::family
