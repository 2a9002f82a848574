#include "solver/CompactRules.h"

#include <algorithm>

#include "core/BuildRule.h"
#include "core/Cards.h"
#include "core/Piles.h"
#include "core/PlayFamily.h"
#include "core/RuleIndex.h"
#include "core/Session.h"
#include "core/SpaceRule.h"
#include "engine/Legality.h"

namespace cardoria::solver {

namespace {

// Build codes whose verdict depends on the two cards alone, never on where
// the card comes from or on other piles: for these a table asked once of the
// engine is the engine's answer in every position.
bool PureBuildCode(int code) {
  // A number no rule names builds regardless of suit: card against card.
  if (!BuildRuleNameOf(code)) return true;
  using enum BuildRule;
  switch (static_cast<BuildRule>(code)) {
    case BySuit:
    case SameColour:
    case AnySuit:
    case AlternateColours:
    case NoBuilding:
    case BySuitQueensApart:
    case AnyOtherSuit:
    case BySuitKingsAndQueensApart:
    case NextRank: return true;
    // The others look at where the card comes from, at other piles or at
    // the pile's length: the search cannot hold them in a table.
    default: return false;
  }
}

// Empty-pile rules that depend on the card's rank alone (or on lifting one card).
bool PureEmptyRule(int space) {
  return space == -1 || space == 0 || (space >= 1 && space <= 13) || space == SpaceCode(SpaceRule::SingleCard);
}

}  // namespace

std::optional<Tables> AskEngine(const Session& start) {
  const auto& r = start.rules;
  if (!IsFamily(r, PlayFamily::Standard) || r[rule::PairingSum] != 0 || r[rule::StockFirstRule] != 0)
    return std::nullopt;
  // Cards the engine deals on by itself after a move are moves this search
  // does not make.
  if (r[rule::AutoFillSource] != 0 || r[rule::TableauLayout] == 8) return std::nullopt;
  if (r[rule::FillAfterFirstMove] != 0 && start.positions[PositionTable::kMovesMade] == 0) return std::nullopt;
  if (r[rule::FoundationsFirst] != 0 && start.positions[PositionTable::kMovesMade] == 0) return std::nullopt;
  if (!start.piles.Pile(PileGroup::Stock, kSecondWasteItem).empty()) return std::nullopt;
  const bool stockCards = !start.piles.Pile(PileGroup::Stock, kStockItem).empty() ||
                          !start.piles.Pile(PileGroup::Stock, kWasteItem).empty();
  Tables t;
  t.tableaus = Tableaus(start);
  t.reserves = Reserves(start);
  t.foundations = Foundations(start);
  if (t.tableaus == 0 || t.foundations == 0) return std::nullopt;
  t.autoplay = start.autoplayChecked && start.autoplayEnabled;
  if (r[rule::HasStock] != 0 || stockCards) {
    // A stock that deals to the waste, or one card to every column; other
    // deals (to reserves, a second waste, redeals of the table) it leaves
    // to the general search.
    if (r[rule::RedealKind] != 0 || r[rule::DealToSecondWaste] != 0) return std::nullopt;
    for (int i = 0; i < std::max(Reserves(start), 1); ++i)
      if (r[rule::ReserveAddKind + i] != 0) return std::nullopt;
    // The stock deals by the first or the last column's kind, as the
    // engine's click reads it, to every column of kind 1 to 4.
    const int add = r[rule::TableauAddKind];
    const int lastAdd = r[rule::TableauAddKind + t.tableaus - 1];
    t.served.assign(t.tableaus, false);
    for (int i = 0; i < t.tableaus; ++i) {
      const int kind = r[rule::TableauAddKind + i];
      if (kind < 0 || kind > 4) return std::nullopt;
      t.served[i] = kind != 0;
    }
    if (r[rule::StockDealsToWaste] == 1) {
      for (int i = 0; i < t.tableaus; ++i)
        if (t.served[i]) return std::nullopt;
      if (r[rule::StockDealOnlyEmptyWaste] != 0 || r[rule::WasteLocked] != 0) return std::nullopt;
      t.stockMode = 1;
      t.perDeal = std::max(r[rule::CardsPerDeal], 1);
      t.redeals = r[rule::Redeals];
      if (t.redeals < -1) return std::nullopt;
    } else if (add == 1 || lastAdd == 1 || add == 2 || lastAdd == 2) {
      if (!start.piles.Pile(PileGroup::Stock, kWasteItem).empty()) return std::nullopt;
      t.stockMode = 2;
      t.dealNeedsFull = add != 1 && lastAdd != 1;
      t.someUnserved = std::find(t.served.begin(), t.served.end(), false) != t.served.end();
    } else {
      return std::nullopt;
    }
  }
  // Face-down cards lie under the face-up ones and turn up by themselves
  // when uncovered, or the play has a move (the turn) this search lacks.
  t.faceUp = start.store.Get(pos::kAutomaticFaceUp, 1) != "N" && r[rule::AutoFaceUpAllowed] == 1;
  for (int i = 0; i < t.tableaus; ++i) {
    const std::string& pile = start.piles.Pile(PileGroup::Tableau, i);
    bool faceUpSeen = false;
    for (int k = 0; k < PileCardCount(pile); ++k) {
      const int card = CardAt(pile, k);
      if (card <= 0 || card >= kCards) return std::nullopt;
      const bool down = start.cards.IsFaceDown(card);
      if (down && (faceUpSeen || !t.faceUp)) return std::nullopt;
      faceUpSeen = faceUpSeen || !down;
    }
    if (!pile.empty() && start.cards.IsFaceDown(TopCard(pile))) return std::nullopt;
    // One rule for every column keeps the columns interchangeable.
    for (int rule : {rule::TableauBuild, rule::TableauDirection, rule::TableauWrap, rule::TableauSpace})
      if (r[rule + i] != r[rule]) return std::nullopt;
  }
  for (int i = 0; i < t.reserves; ++i) {
    const int kind = r[rule::ReserveKind + i];
    if (kind == 4 || kind == 8 || kind == 9 || kind == rule::kQueensRow || kind == 13) return std::nullopt;
    const std::string& pile = start.piles.Pile(PileGroup::Reserve, i);
    if (PileCardCount(pile) > 1) return std::nullopt;
    if (!pile.empty() && (TopCard(pile) <= 0 || start.cards.IsFaceDown(TopCard(pile)))) return std::nullopt;
  }
  // Foundations built card by card, or (every one of them) taking whole
  // suits from King down to Ace as the table completes them.
  t.suitsHome = r[rule::FoundationBase] == SpaceCode(SpaceRule::CompletedSuitsDown);
  for (int f = 0; f < t.foundations; ++f) {
    const int code = r[rule::FoundationBuild + f];
    const int base = r[rule::FoundationBase + f];
    if (t.suitsHome ? base != SpaceCode(SpaceRule::CompletedSuitsDown)
                    : !PureBuildCode(code) || !(base == -1 || (base >= 1 && base <= 13)))
      return std::nullopt;
  }
  if (t.suitsHome && (t.autoplay || t.reserves > 0)) return std::nullopt;
  if (!PureBuildCode(r[rule::TableauBuild]) || !PureEmptyRule(r[rule::TableauSpace])) return std::nullopt;
  t.sequenceRule = r[rule::SequenceRule];
  if (t.sequenceRule != 0 && t.sequenceRule != 1 && t.sequenceRule != 10) return std::nullopt;
  t.moveLimit = r[rule::MoveLimit];
  if (t.autoplay && t.moveLimit == 0) return std::nullopt;
  t.take = r[rule::FoundationTake];
  t.capacity = r[rule::FoundationCapacity];
  const int space = r[rule::TableauSpace];
  t.emptyHoldsAny = space == -1 || space == SpaceCode(SpaceRule::SingleCard) || r[rule::FoundationBase] == -1;
  t.emptySingleOnly = space == SpaceCode(SpaceRule::SingleCard);

  Session s = start;
  s.drag = DragState{};
  s.drag.groupSize = 1;  // judged as one card lifted
  t.onTableau.assign(kCards * kCards, 0);
  t.inSequence.assign(kCards * kCards, 0);
  t.onFoundation.assign(static_cast<std::size_t>(t.foundations) * kCards * kCards, 0);
  std::vector<int> present;
  for (auto group : {PileGroup::Tableau, PileGroup::Reserve, PileGroup::Foundation, PileGroup::Stock})
    for (const std::string& pile : start.piles.Items(group))
      for (int k = 0; k < PileCardCount(pile); ++k) present.push_back(CardAt(pile, k));
  t.cards = static_cast<int>(present.size());
  std::sort(present.begin(), present.end());
  if (std::adjacent_find(present.begin(), present.end()) != present.end()) return std::nullopt;
  for (int card : present)
    if (card <= 0 || card >= kCards) return std::nullopt;

  for (int card : present) {
    for (int top : present) {
      if (top == card) continue;
      BuildQuery q;
      q.top = top;
      q.card = card;
      q.emptyRule = r[rule::TableauSpace];
      q.pile = 0;
      q.wrap = r[rule::TableauWrap] > 0;
      q.code = r[rule::TableauBuild];
      q.direction = r[rule::TableauDirection];
      q.base = r[rule::FoundationBase];
      t.onTableau[card * kCards + top] = CanBuild(s, q);
      q.drop = false;
      if (t.sequenceRule == 10) q.code = 0;
      t.inSequence[top * kCards + card] = CanBuild(s, q);
    }
    BuildQuery empty;
    empty.top = -1;
    empty.card = card;
    empty.emptyRule = r[rule::TableauSpace];
    empty.wrap = r[rule::TableauWrap] > 0;
    empty.code = r[rule::TableauBuild];
    empty.direction = r[rule::TableauDirection];
    empty.base = r[rule::FoundationBase];
    t.onTableau[card * kCards] = CanBuild(s, empty);
    for (int f = 0; f < t.foundations; ++f) {
      BuildQuery q;
      q.card = card;
      q.emptyRule = r[rule::FoundationBase + f];
      q.pile = f;
      q.wrap = true;
      q.foundation = true;
      q.code = r[rule::FoundationBuild + f];
      q.direction = r[rule::FoundationDirection + f];
      q.base = r[rule::FoundationBase + f];
      q.top = -1;
      t.onFoundation[(f * kCards + card) * kCards] = CanBuild(s, q);
      for (int top : present) {
        if (top == card) continue;
        q.top = top;
        t.onFoundation[(f * kCards + card) * kCards + top] = CanBuild(s, q);
      }
    }
  }
  t.holders.assign(kCards, {});
  for (int lower : present)
    for (int upper : present)
      if (upper != lower && t.Tab(upper, lower)) t.holders[lower].push_back(static_cast<std::uint8_t>(upper));
  return t;
}

}  // namespace cardoria::solver
