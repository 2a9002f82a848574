#include "engine/LegalMoves.h"

#include "core/Cards.h"
#include "core/Piles.h"
#include "core/PlayFamily.h"
#include "core/RuleIndex.h"
#include "core/Selection.h"
#include "core/Session.h"
#include "engine/Engine.h"
#include "engine/Legality.h"
#include "engine/SelectionTests.h"
#include "engine/families/FamilyPlay.h"
#include "table/Layout.h"

namespace cardoria {

bool PlaysBySelection(const Session& s) {
  return UsesSelection(s) || s.rules[rule::ClickMoves] == 1 || FamilyPlayOf(FamilyOf(s.rules)).PlayedByPresses();
}

std::vector<int> MovableCards(const Session& s, std::vector<Move>* turns) {
  std::vector<int> sources;
  for (int t = 0; t < Tableaus(s); ++t) {
    const std::string& pile = s.piles.Pile(PileGroup::Tableau, t);
    const int count = PileCardCount(pile);
    for (int i = 0; i < count; ++i) {
      const int card = CardAt(pile, i);
      if (card <= 0 || s.cards.IsFaceDown(card)) continue;
      sources.push_back(card);
    }
    if (turns && count > 0 && CardAt(pile, count - 1) > 0 && s.cards.IsFaceDown(CardAt(pile, count - 1)))
      turns->push_back({Move::Click, 0, PileName({PileGroup::Tableau, t})});
  }
  const std::string& waste = s.piles.Pile(PileGroup::Stock, kWasteItem);
  if (TopCard(waste) > 0) sources.push_back(TopCard(waste));
  for (int r = 0; r < Reserves(s); ++r) {
    const std::string& pile = s.piles.Pile(PileGroup::Reserve, r);
    const int count = PileCardCount(pile);
    for (int i = 0; i < count; ++i) {
      const int card = CardAt(pile, i);
      if (card > 0 && !s.cards.IsFaceDown(card) && (i + 1 == count || s.rules[rule::ReserveAnyCard] == -11))
        sources.push_back(card);
    }
  }
  for (int f = 0; f < Foundations(s); ++f) {
    const int top = TopCard(s.piles.Pile(PileGroup::Foundation, f));
    if (top > 0 && !(f == 0 && UsesSelection(s))) sources.push_back(top);
  }
  return sources;
}

std::vector<Move> LegalMoves(Engine& engine, Session& s, const std::function<void()>& restore) {
  std::vector<Move> moves;
  std::vector<int> sources = MovableCards(s, &moves);
  // A family whose cards go into places of their own offers those moves instead.
  if (FamilyPlayOf(FamilyOf(s.rules)).OwnMoves(s, sources, moves)) sources.clear();

  if (PlaysBySelection(s)) {
    for (int card : sources)
      if (!engine.HitOfCard(card, true).pile.empty()) moves.push_back({Move::Select, card, {}});
  }

  for (int card : sources) {
    engine.PressCard(card);
    if (s.drag.draggedCard == card) {
      const int own = LocateCard(s.piles, s.rules, card);
      auto offer = [&](PileGroup group, int index, int location) {
        if (location == own) return;
        const std::string name = PileName({group, index});
        if (CanDropOnPile(s, card, name)) moves.push_back({Move::Drag, card, name});
      };
      for (int f = 0; f < Foundations(s); ++f) offer(PileGroup::Foundation, f, FoundationLocation(f + 1));
      for (int t = 0; t < Tableaus(s); ++t) offer(PileGroup::Tableau, t, TableauLocation(t + 1));
      for (int r = 0; r < Reserves(s); ++r) offer(PileGroup::Reserve, r, ReserveLocation(r + 1));
      if (own != kLocWaste && CanDropOnWaste(s, card)) moves.push_back({Move::Drag, card, "Mazzo_Vis"});
    }
    // The press is enough to judge drops; a release would run autoplay for
    // nothing, as the position is put back anyway.
    restore();
  }

  const std::string& waste = s.piles.Pile(PileGroup::Stock, kWasteItem);
  if (PileShown(s, {PileGroup::Stock, kStockItem})) moves.push_back({Move::Click, 0, "Mazzo"});
  if (waste.empty() && s.piles.Pile(PileGroup::Stock, kStockItem).empty() && s.rules[rule::RedealKind] > 0)
    moves.push_back({Move::Click, 0, "Mazzo_Vis"});
  return moves;
}

}  // namespace cardoria
