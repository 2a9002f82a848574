#pragma once
// The rules of a game of columns, cells and foundations as the compact
// search plays them: tables of which card may go on which, asked once of
// the engine's own judge when the search starts, so that every answer in
// the search is the engine's answer.

#include <cstdint>
#include <optional>
#include <vector>

namespace cardoria {
struct Session;
}

namespace cardoria::solver {

inline constexpr int kCards = 105;  // card codes 1..104, 0 for "no card"

struct Tables {
  int tableaus = 0, reserves = 0, foundations = 0, cards = 0;
  int moveLimit = 0;
  int sequenceRule = 0;
  int take = 0;
  int capacity = 0;
  bool emptyHoldsAny = false;              // an empty column counts as room on the way
  bool emptySingleOnly = false;            // an empty column takes one card at a time
  bool autoplay = false;                   // every card that can go home goes there after each move
  bool faceUp = false;                     // an uncovered face-down card turns up by itself
  bool suitsHome = false;                  // a completed suit leaves the columns for a foundation
  int stockMode = 0;                       // 0 no stock, 1 dealt to the waste, 2 one card to every column
  int perDeal = 1;                         // cards to the waste per click
  int redeals = 0;                         // turns of the waste, -1 without end
  bool dealNeedsFull = false;              // the stock deals only when no column is empty
  std::vector<bool> served;                // the columns the stock deals to
  bool someUnserved = false;               // columns differ while the stock lasts
  std::vector<std::uint8_t> onTableau;     // [card * kCards + top], top 0 = empty column
  std::vector<std::uint8_t> inSequence;    // [lower * kCards + upper]: upper may lie on lower within a moving group
  std::vector<std::uint8_t> onFoundation;  // [(f * kCards + card) * kCards + top]
  // Cards that may be put on each card in a column: a card is safe to send
  // home once all of them are home.
  std::vector<std::vector<std::uint8_t>> holders;

  bool Tab(int card, int top) const { return onTableau[card * kCards + top] != 0; }
  bool Seq(int lower, int upper) const { return inSequence[lower * kCards + upper] != 0; }
  bool Found(int f, int card, int top) const { return onFoundation[(f * kCards + card) * kCards + top] != 0; }
};

// Reads the rules from the engine's judge on a scratch copy; nothing when
// the game has a rule these tables cannot hold.
std::optional<Tables> AskEngine(const Session& start);

}  // namespace cardoria::solver
