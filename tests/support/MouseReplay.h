#pragma once
// A move played as a player plays it with the mouse: a press on the card's
// corner, a drag onto the pile (or the place in a row) the move names, and
// the release. The engine plays solver lines by cards and piles; replaying
// them here through the mouse handlers proves they play in the window too.

#include <string>

#include "core/Piles.h"
#include "core/Selection.h"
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

// What a move can change: every pile with its faces, the selection, the
// passes through the stock and the deals made.
inline std::string PlayedState(const Session& session) {
  return TableText(session) + "|" + Selection(session) + "|" +
         std::to_string(session.positions[PositionTable::kPassCounter]) + "|" +
         std::to_string(session.values.Counter(kDealCounter));
}

// True when the move changed what it can change, or ended the game.
inline bool PlayByMouse(Engine& engine, Session& session, const Move& move) {
  const std::string before = PlayedState(session);
  const bool playing = session.values.Flag(kGameInProgress);
  MouseMove(engine, session, move);
  return PlayedState(session) != before || (playing && !session.values.Flag(kGameInProgress));
}

}  // namespace cardoria::test
