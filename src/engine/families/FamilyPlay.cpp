#include "engine/families/FamilyPlay.h"

#include "core/Cards.h"
#include "core/RuleIndex.h"
#include "engine/Engine.h"
#include "engine/families/Families.h"
#include "engine/families/FamilyTests.h"

namespace cardoria {

bool family::WonByScore(const Session& s) { return s.store.GetInt(pos::kScore, 6) >= s.rules[rule::WinScore]; }

bool FamilyPlay::Won(const Session& s) const {
  using namespace family;
  return StockAndWasteEmpty(s) && ReservesEmpty(s) && AllTableau(s, [](const std::string& p) { return p.empty(); });
}

std::optional<int> FamilyPlay::Score(Engine&, const Session& s, int) const { return StandardScore(s); }

bool FamilyPlay::TableauPress(Engine&, const Session&, int, const HitResult&) const { return false; }

bool FamilyPlay::OwnMoves(const Session&, const std::vector<int>&, std::vector<Move>&) const { return false; }

bool FamilyPlay::AcceptsSelection(const Session&, const std::vector<int>&, int) const { return true; }

bool FamilyPlay::SelectionComplete(const Session& s, const std::vector<int>& cards) const {
  int sum = 0;
  for (int card : cards) sum += CardRank(card);
  return sum == s.rules[rule::PairingSum];
}

const FamilyPlay& FamilyPlayOf(PlayFamily family) {
  static const FamilyPlay standard;
  static const family::RowOfStacks rowOfStacks;
  static const family::OneCardPerColumn oneCardPerColumn;
  static const family::AcesLeft acesLeft;
  static const family::Gaps gaps;
  static const family::SlidingBoard slidingBoard;
  static const family::PegBoard pegBoard;
  static const family::PokerGrid pokerGrid;
  static const family::RunFromAce runFromAce;
  static const family::MatchedPairs pairs{2, 10};
  static const family::MatchedPairs concentration{1, 7};
  static const family::Twins twins;
  static const family::Pyramid pyramid;
  static const family::TopCardSums topCardSums;
  static const family::Chains chains;
  static const family::Discards discards;
  static const family::Fifteens fifteens;
  static const family::Thirteens thirteens;
  static const family::TopPairs topPairs;
  static const family::FaceUpPairs faceUpPairs;
  static const family::Elevens elevens{false};
  static const family::Elevens hiddenElevens{true};
  static const family::Eighteens eighteens;
  static const family::Decade decade;
  static const family::Marriages marriageRow{false};
  static const family::Marriages royalMarriage{true};
  static const family::MultiplesOfSeven multiplesOfSeven;
  static const family::Nines nines;
  static const family::FourOfARank fourOfARank;
  static const family::Companions companions;
  switch (family) {
    case PlayFamily::Accordion: return rowOfStacks;
    case PlayFamily::MarriageRow: return marriageRow;
    case PlayFamily::RoyalMarriage: return royalMarriage;
    case PlayFamily::Fifteens: return fifteens;
    case PlayFamily::Thirteens: return thirteens;
    case PlayFamily::Nestor:
    case PlayFamily::SimplePairs: return topPairs;
    case PlayFamily::PatientPairs: return faceUpPairs;
    case PlayFamily::Elevens: return elevens;
    case PlayFamily::HiddenElevens: return hiddenElevens;
    case PlayFamily::Eighteens: return eighteens;
    case PlayFamily::Decade: return decade;
    case PlayFamily::MultiplesOfSeven: return multiplesOfSeven;
    case PlayFamily::Nines: return nines;
    case PlayFamily::SalicLaw: return oneCardPerColumn;
    case PlayFamily::AcesUp: return acesLeft;
    case PlayFamily::Gaps: return gaps;
    case PlayFamily::EightPuzzle: return slidingBoard;
    case PlayFamily::PegSolitaire: return pegBoard;
    case PlayFamily::PokerSquares: return pokerGrid;
    case PlayFamily::AceToKing: return runFromAce;
    case PlayFamily::Pairs: return pairs;
    case PlayFamily::Concentration: return concentration;
    case PlayFamily::ForgetMeNot: return twins;
    case PlayFamily::Pyramid: return pyramid;
    case PlayFamily::FourteenOut: return topCardSums;
    case PlayFamily::ChainCrossing: return chains;
    case PlayFamily::Golf:
    case PlayFamily::BlackHole:
    case PlayFamily::RelaxedGolf: return discards;
    case PlayFamily::Standard:
    case PlayFamily::MonteCarlo:
    case PlayFamily::Calculation:
    case PlayFamily::Frog:
    case PlayFamily::HitOrMiss:
    case PlayFamily::PerpetualMotion: return fourOfARank;
    case PlayFamily::JacksAndKings: return companions;
  }
  return standard;
}

}  // namespace cardoria
