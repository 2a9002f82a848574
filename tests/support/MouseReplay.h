#pragma once
// A move played as a player plays it with the mouse: a press on the card's
// corner, a drag onto the pile (or the place in a row) the move names, and
// the release. The engine plays solver lines by cards and piles; replaying
// them here through the mouse handlers proves they play in the window too.

#include <string>

#include "core/Piles.h"
#include "core/Session.h"
#include "deal/PackCheck.h"
#include "engine/Engine.h"
#include "engine/Move.h"
#include "engine/SelectionTests.h"
#include "table/Layout.h"

namespace cardoria::test {

inline void PressAndRelease(Engine& engine, const Rect& r) {
  engine.OnMouseDown(kLeftButton, false, r.left + 1, r.top + 1);
  engine.OnMouseUp(kLeftButton);
}

inline void MouseMove(Engine& engine, Session& session, const Move& move) {
  switch (move.kind) {
    case Move::Drag: {
      const auto target = ParsePileName(move.pile);
      if (!target) return;
      const Rect from = CardRectangle(session, move.card);
      if (from.Empty()) return;
      engine.OnMouseDown(kLeftButton, false, from.left + 1, from.top + 1);
      if (session.drag.draggedCard != 0) {
        const Rect to =
            move.place > 0 ? CardInPileRect(session, *target, move.place - 1) : NextCardRect(session, *target);
        engine.OnMouseMove(to.left + session.drag.grabX, to.top + session.drag.grabY);
      }
      engine.OnMouseUp(kLeftButton);
      return;
    }
    case Move::Select: {
      const Rect r = SelectedCardRect(session, move.card);
      if (!r.Empty()) PressAndRelease(engine, r);
      return;
    }
    case Move::Click: {
      const auto pile = ParsePileName(move.pile);
      if (pile && PileShown(session, *pile)) PressAndRelease(engine, TopCardRect(session, *pile));
      return;
    }
    case Move::End: engine.EndGame(); return;
  }
}

// True when the table or the passes through the stock changed, or the game
// ended.
inline bool PlayByMouse(Engine& engine, Session& session, const Move& move) {
  const std::string before = TableText(session);
  const int passes = session.positions[PositionTable::kPassCounter];
  const bool playing = session.values.Flag(kGameInProgress);
  MouseMove(engine, session, move);
  return TableText(session) != before || session.positions[PositionTable::kPassCounter] != passes ||
         (playing && !session.values.Flag(kGameInProgress));
}

}  // namespace cardoria::test
