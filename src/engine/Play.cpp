// Play by cards and piles: a move names the card and the pile it goes to,
// and the engine makes the press, the lift, the drop and the release that a
// player's mouse would make, with no point on the screen to find them by.
// The solver, the hints, the demos and `cardoria-cli play` play this way;
// the mouse handlers find the same presses and drops from pixels.

#include <optional>

#include "core/Cards.h"
#include "core/PlayFamily.h"
#include "core/RuleIndex.h"
#include "core/Selection.h"
#include "core/Session.h"
#include "engine/Engine.h"
#include "engine/Legality.h"
#include "table/Layout.h"

namespace cardoria {

namespace {

// Piles that show only their top card to a press: the stock group, the
// foundations, squared columns and reserves kept square.
bool PressesTopOnly(const Session& s, PileGroup group) {
  switch (group) {
    case PileGroup::Stock:
    case PileGroup::Foundation: return true;
    case PileGroup::Tableau: return s.rules[rule::TableauLayout] == 3;
    case PileGroup::Reserve: {
      const int mode = s.rules[rule::ReserveLayout];
      return mode != 1 && mode != 2 && mode != 3 && mode != 5;
    }
  }
  return true;
}

}  // namespace

HitResult Engine::HitOfPile(PileRef pile) const {
  const std::string& text = s_.piles.Pile(pile.group, pile.index);
  return {TopCard(text), PileName(pile), TopCardRect(s_, pile)};
}

HitResult Engine::HitOfCard(int card, bool selecting) const {
  if (card <= 0) return {};
  // The selection of selection play lists cards that lie elsewhere: a press
  // finds them where they lie.
  const int firstFoundation = selecting || UsesSelection(s_) ? 1 : 0;
  for (auto group : {PileGroup::Stock, PileGroup::Tableau, PileGroup::Reserve, PileGroup::Foundation}) {
    const TextList& items = s_.piles.Items(group);
    for (int i = group == PileGroup::Foundation ? firstFoundation : 0; i < static_cast<int>(items.size()); ++i) {
      const std::size_t at = FindCode(items[static_cast<std::size_t>(i)], card);
      if (at == std::string::npos) continue;
      const PileRef pile{group, i};
      if (!PileShown(s_, pile)) return {};
      if (PressesTopOnly(s_, group)) return HitOfPile(pile);
      return {card, PileName(pile), CardInPileRect(s_, pile, static_cast<int>(at / 3))};
    }
  }
  return {};
}

void Engine::PressCard(int card) {
  const HitResult hit = HitOfCard(card, false);
  if (!hit.pile.empty()) Press(kLeftButton, false, hit.rect.left + 1, hit.rect.top + 1, hit);
}

void Engine::Play(const Move& move) {
  switch (move.kind) {
    case Move::Drag: {
      const auto target = ParsePileName(move.pile);
      if (!target) return;
      const HitResult hit = HitOfCard(move.card, false);
      if (hit.pile.empty()) return;
      Press(kLeftButton, false, hit.rect.left + 1, hit.rect.top + 1, hit);
      ReleaseStock();
      const int lifted = s_.drag.draggedCard;
      FinishRelease(lifted != 0 && DropOn(lifted, *target, move.place));
      return;
    }
    case Move::Select:
    case Move::Click: {
      HitResult hit;
      if (move.kind == Move::Select) {
        hit = HitOfCard(move.card, true);
      } else if (const auto pile = ParsePileName(move.pile); pile && PileShown(s_, *pile)) {
        hit = HitOfPile(*pile);
      }
      if (hit.pile.empty()) return;
      Press(kLeftButton, false, hit.rect.left + 1, hit.rect.top + 1, hit);
      ReleaseStock();
      FinishRelease(false);
      return;
    }
    case Move::End: EndGame(); return;
  }
}

bool Engine::DropOn(int card, PileRef target, int place) {
  // The lifted cards are shown where the player would have let them go.
  DragState& drag = s_.drag;
  const Rect to = place > 0 ? CardInPileRect(s_, target, place - 1) : NextCardRect(s_, target);
  drag.moved = true;
  drag.dragRect = {to.left, to.top, to.left + drag.dragRect.Width(), to.top + drag.dragRect.Height()};
  p_.view.SetDragCursor(true);
  p_.view.MoveDrag(drag.dragRect);

  if (FoundationsFirstRefuses(card, target.group == PileGroup::Foundation)) return false;
  const bool toTableau = target.group == PileGroup::Tableau;
  if (toTableau && IsFamily(s_.rules, PlayFamily::Gaps))
    return place > 0 && GapMove(card, target.index, place, false, drag.dragRect);
  if (toTableau && IsFamily(s_.rules, PlayFamily::Accordion) && target.index == 0) {
    const std::string& row = s_.piles.Pile(PileGroup::Tableau, 0);
    const int candidate = place > 0 && place <= PileCardCount(row) ? CardAt(row, place - 1) : 0;
    if (candidate <= 0 || candidate == card || s_.cards.IsFaceDown(candidate)) return false;
    return RowStackMove(card, candidate, drag.dragRect);
  }
  return DropCard(card, drag.dragRect, target, false, false, false);
}

bool Engine::FoundationsFirstRefuses(int card, bool toFoundation) const {
  if (s_.rules[rule::FoundationsFirst] != 1 || s_.positions[PositionTable::kMovesMade] != 0) return false;
  return LocateCard(s_.piles, s_.rules, card) <= 0 || !toFoundation;
}

bool Engine::DropCard(int card, const Rect& drag, PileRef target, bool autoplay, bool animate, bool redrawWithout) {
  if (target.group == PileGroup::Stock)
    return target.index == kWasteItem && CanDropOnWaste(s_, card) && ExecuteMove(card, "Stock02");
  if (target.group == PileGroup::Reserve && !PileShown(s_, target)) return false;
  std::string name = PileName(target);
  if (!CanDropOnPile(s_, card, name)) return false;
  if (redrawWithout) p_.view.LiftCards(card, drag);
  if (animate && s_.store.Get(pos::kCardsAnimate, 1) != "N") p_.view.FlyCard(card, drag, NextCardRect(s_, target));
  if (target.group == PileGroup::Foundation && autoplay) name = "Dest_Autoplay" + std::to_string(target.index + 1);
  const bool moved = ExecuteMove(card, name);
  // The family counts its drops on the tableau by this tag, in the undo log,
  // so that Undo takes a drop back from the count too.
  if (moved && target.group == PileGroup::Tableau && IsFamily(s_.rules, PlayFamily::MultiplesOfSeven))
    TagStep(s_, kTagFamilyMove);
  return moved;
}

}  // namespace cardoria
