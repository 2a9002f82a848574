#include "table/Layout.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/PlayFamily.h"
#include "core/RuleIndex.h"
#include "core/Session.h"
#include "table/LayoutRegions.h"

namespace cardoria {

namespace {

using namespace layout_detail;

int FanMode(const Session& s, PileGroup group) {
  switch (group) {
    case PileGroup::Tableau: return R(s, rule::TableauLayout);
    case PileGroup::Foundation: return R(s, rule::FoundationLayout);
    case PileGroup::Reserve: return R(s, rule::ReserveLayout);
    default: return 0;
  }
}

struct Offset {
  int dx = 0, dy = 0;
};

// The offset of the card after `card` in a pile fanned by `mode`.
Offset StepAfter(const Session& s, PileGroup group, int mode, int card) {
  const FanSteps& fan = s.layout.fan;
  const bool down = s.cards.IsFaceDown(card);
  switch (mode) {
    case 1: return {0, down ? fan.faceDownDown : fan.faceUpDown};
    case 2: return {down ? fan.faceDownRight : fan.faceUpRight, 0};
    // The places of a row of gaps stand closer: thirteen must fit across.
    case 4: return {s.layout.cardWidth + (IsFamily(s.rules, PlayFamily::Gaps) ? 2 : fan.cardGap), 0};
    case 5: return {0, group == PileGroup::Reserve ? fan.smallDown : 0};
    case 6: return {group == PileGroup::Tableau ? fan.fineRight : 0, 0};
    default: return {};
  }
}

// The pile's origin in document coordinates.
Offset Origin(const Session& s, PileRef pile) {
  const std::size_t i = static_cast<std::size_t>(pile.index);
  switch (pile.group) {
    case PileGroup::Stock: return {s.positions[kStockX + pile.index], s.positions[kStockY + pile.index]};
    case PileGroup::Foundation: return {s.positions[kFoundX + pile.index], s.positions[kFoundY + pile.index]};
    case PileGroup::Reserve: return {s.positions[kResX + pile.index], s.positions[kResY + pile.index]};
    case PileGroup::Tableau:
      if (pile.index >= 0 && pile.index < 30) return {s.layout.tableauX[i], s.layout.tableauY[i]};
      return {kUnusedTableau, kUnusedTableau};
  }
  return {kUnusedStock, kUnusedStock};
}
int OriginX(const Session& s, PileRef pile) { return Origin(s, pile).dx; }
int OriginY(const Session& s, PileRef pile) { return Origin(s, pile).dy; }

// Place `slot` (0-based) of a row that starts at `origin` and wraps at the
// table's right edge.
Offset RowSlot(const Session& s, Offset origin, int slot) {
  const int pitch = s.layout.cardWidth + s.layout.fan.cardGap;
  const int perRow = std::max((s.layout.tableWidth - origin.dx + s.layout.fan.cardGap) / std::max(pitch, 1), 1);
  return {origin.dx + slot % perRow * pitch, origin.dy + slot / perRow * (s.layout.cardHeight + kRowLayoutGap)};
}

// Document position of card `upTo` (0-based) of the pile: the offsets of the
// cards below it added to the origin.
Offset PositionOf(const Session& s, PileRef pile, int upTo) {
  const std::string& text = s.piles.Pile(pile.group, pile.index);
  const int mode = FanMode(s, pile.group);
  Offset at = Origin(s, pile);
  if (mode == 7) {
    if (!text.empty() && upTo >= PileCardCount(text) - 1) at.dy += s.layout.fan.faceUpDown;
    return at;
  }
  if (mode == kRowLayout && pile.group == PileGroup::Tableau) {
    // Holes take no room: when a card leaves the row, the cards after it
    // close up, as a row of cards on a real table would.
    // In the row of stacks a face-down card lies under the card that covers
    // it, in that card's place.
    const bool stacked = IsFamily(s.rules, PlayFamily::Accordion);
    int slot = 0;
    for (int i = 0; i < upTo && i < PileCardCount(text); ++i)
      if (CardAt(text, i) > 0 && !(stacked && s.cards.IsFaceDown(CardAt(text, i)))) ++slot;
    return RowSlot(s, at, slot);
  }
  for (int i = 0; i < upTo && i < PileCardCount(text); ++i) {
    const int card = CardAt(text, i);
    if (card < 0) continue;
    const Offset step = StepAfter(s, pile.group, mode, card);
    at.dx += step.dx;
    at.dy += step.dy;
  }
  if (pile.group == PileGroup::Tableau && mode == 1 && s.store.Get(179, 1) != "N" && upTo >= 0) {
    const int w = pile.index < 7 ? pile.index + 1 : pile.index % 6 + 1;
    const int b = upTo > 12 ? upTo % 12 : upTo;
    at.dx += s.values.Jitter(w, b);
  }
  return at;
}

}  // namespace

void SetCardSize(Session& session, const std::string& cardSize) {
  TableLayout& layout = session.layout;
  if (cardSize == "M") {
    layout.cardWidth = 59;
    layout.cardHeight = 80;
  } else if (cardSize == "L") {
    layout.cardWidth = 25;
    layout.cardHeight = 32;
  } else {
    layout.cardWidth = 71;
    layout.cardHeight = 96;
  }
  layout.shadowSize = session.store.Get(pos::kCardsShadowed, 1) == "N" ? 0 : 9;
}

void ClearPilePositions(Session& session) {
  for (int i = 0; i < 3; ++i) {
    session.positions.Set(kStockX + i, kUnusedStock);
    session.positions.Set(kStockY + i, kUnusedStock);
  }
  for (int i = 0; i < kFoundationPiles; ++i) {
    session.positions.Set(kFoundX + i, kUnusedFoundation);
    session.positions.Set(kFoundY + i, kUnusedFoundation);
  }
  for (int i = 0; i < kReservePiles; ++i) {
    session.positions.Set(kResX + i, kUnusedReserve);
    session.positions.Set(kResY + i, kUnusedReserve);
  }
  session.layout.tableauX.fill(kUnusedTableau);
  session.layout.tableauY.fill(kUnusedTableau);
}

void SetFanSteps(Session& session) {
  FanSteps fan;
  fan.smallDown = 3;
  fan.smallRight = 3;
  fan.cardGap = 6;
  const std::string size = session.store.Get(pos::kCardSize, 1);
  const int tableau = R(session, rule::TableauLayout), reserve = R(session, rule::ReserveLayout);
  if (tableau == 1 || reserve == 1) {
    fan.faceDownDown = size == "L" ? 3 : 4;
    fan.faceUpDown = size == "L" ? 3 : size == "M" ? 14 : 18;
  }
  if (tableau == 2 || reserve == 2) {
    fan.faceDownRight = size == "L" ? 3 : 4;
    fan.faceUpRight = size == "L" ? 3 : size == "M" ? 10 : 12;
  }
  if (tableau == 6) fan.fineRight = size == "L" ? 3 : size == "M" ? 5 : 7;
  session.layout.fan = fan;
}

int ScrollOffset(const Session& session) { return session.positions[kScrollOffset]; }

int PileX(const Session& session, PileRef pile) { return OriginX(session, pile); }

int PileY(const Session& session, PileRef pile) {
  const int y = OriginY(session, pile);
  return OffTable(y) ? y : y - ScrollOffset(session);
}

bool PileShown(const Session& session, PileRef pile) {
  return !OffTable(OriginX(session, pile)) && !OffTable(OriginY(session, pile));
}

int CardPositionX(const Session& session, PileRef pile, int leftOff, bool includeTop) {
  const int count = PileCardCount(session.piles.Pile(pile.group, pile.index)) - leftOff;
  return PositionOf(session, pile, includeTop ? count : count - 1).dx;
}

int CardPositionY(const Session& session, PileRef pile, int leftOff, bool includeTop) {
  const int count = PileCardCount(session.piles.Pile(pile.group, pile.index)) - leftOff;
  return PositionOf(session, pile, includeTop ? count : count - 1).dy - ScrollOffset(session);
}

int PileBottom(const Session& session, PileRef pile) {
  const std::string& text = session.piles.Pile(pile.group, pile.index);
  int y = OriginY(session, pile) - ScrollOffset(session);
  const int mode = FanMode(session, pile.group);
  if (mode == kRowLayout && pile.group == PileGroup::Tableau)
    return CardInPileRect(session, pile, std::max(PileCardCount(text) - 1, 0)).bottom;
  if (mode == 1 || mode == 5) {
    const FanSteps& fan = session.layout.fan;
    for (int i = 0; i + 1 < PileCardCount(text); ++i) {
      const int card = CardAt(text, i);
      if (card < 0) continue;
      y += mode == 5 ? fan.smallDown : (session.cards.IsFaceDown(card) ? fan.faceDownDown : fan.faceUpDown);
    }
  }
  return y + session.layout.cardHeight;
}

Rect CardInPileRect(const Session& session, PileRef pile, int index) {
  const Offset at = PositionOf(session, pile, index);
  return CardRect(at.dx, at.dy - ScrollOffset(session), session.layout.cardWidth, session.layout.cardHeight);
}

Rect RowSlotRect(const Session& session, PileRef pile, int slot) {
  const Offset at = RowSlot(session, Origin(session, pile), std::max(slot, 0));
  return CardRect(at.dx, at.dy - ScrollOffset(session), session.layout.cardWidth, session.layout.cardHeight);
}

Rect TopCardRect(const Session& session, PileRef pile) {
  const int count = PileCardCount(session.piles.Pile(pile.group, pile.index));
  return CardInPileRect(session, pile, std::max(count - 1, 0));
}

Rect NextCardRect(const Session& session, PileRef pile) {
  const int count = PileCardCount(session.piles.Pile(pile.group, pile.index));
  return CardInPileRect(session, pile, count);
}

Rect CardRectangle(const Session& session, int card) {
  for (auto group : {PileGroup::Stock, PileGroup::Foundation, PileGroup::Tableau, PileGroup::Reserve}) {
    const TextList& items = session.piles.Items(group);
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
      const std::size_t at = FindCode(items[static_cast<std::size_t>(i)], card);
      if (at == std::string::npos) continue;
      const PileRef pile{group, i};
      if (!PileShown(session, pile)) return {};
      if (group == PileGroup::Stock) return TopCardRect(session, pile);
      return CardInPileRect(session, pile, static_cast<int>(at / 3));
    }
  }
  return {};
}

int TableBottom(const Session& session) {
  int bottom = 0;
  for (auto group : {PileGroup::Stock, PileGroup::Foundation, PileGroup::Tableau, PileGroup::Reserve}) {
    for (int i = 0; i < static_cast<int>(session.piles.Items(group).size()); ++i) {
      const PileRef pile{group, i};
      if (!PileShown(session, pile)) continue;
      bottom = std::max(bottom, PileBottom(session, pile) + ScrollOffset(session));
    }
  }
  return bottom;
}

Rect PokerPanelRect(const Session& session) {
  const PileRef waste{PileGroup::Stock, kWasteItem}, eleventh{PileGroup::Tableau, 10};
  if (!PileShown(session, waste) || !PileShown(session, eleventh)) return {};
  const int x = PileX(session, waste) - (kPokerPanelWidth - session.layout.cardWidth) / 2;
  const int y = PileY(session, eleventh) + (session.layout.cardHeight - kPokerPanelHeight) / 2;
  return CardRect(x, y, kPokerPanelWidth, kPokerPanelHeight);
}

bool UpdateScrollBar(Session& session, int clientHeight) {
  TableLayout& layout = session.layout;
  const int tableau = R(session, rule::TableauLayout);
  const bool allowed = session.store.Get(243, 1) == "Y" && (tableau == 1 || tableau == 8);
  const int bottom = TableBottom(session);
  session.positions.Set(kTableBottom, std::min(bottom, 32767));
  const int h2 = 2 * layout.cardHeight;
  if (layout.imageHeight == 0) layout.imageHeight = layout.screenHeight + 30;
  const bool excess =
      (!layout.scrollBarShown && clientHeight < bottom) || (layout.scrollBarShown && layout.imageHeight - h2 < bottom);
  if (layout.scrollBarShown && (!allowed || clientHeight >= bottom)) {
    layout.scrollBarShown = false;
    layout.scrollMax = 100;
    layout.scrollPosition = 0;
    layout.imageHeight = layout.screenHeight + 30;
    session.positions.Set(kScrollOffset, 0);
    return true;
  }
  if (allowed && excess) {
    const int grow = h2 + bottom - clientHeight;
    layout.imageHeight += grow;
    layout.scrollMax += grow - 30;
    layout.scrollBarShown = true;
    return true;
  }
  return false;
}

}  // namespace cardoria
