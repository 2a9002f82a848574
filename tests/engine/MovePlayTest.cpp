// Moves played by cards and piles: the engine makes the press, drop and
// release of the move without a point on the screen, and ends where the
// mouse would.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/Cards.h"
#include "engine/LegalMoves.h"
#include "support/CardNames.h"
#include "support/MouseReplay.h"
#include "support/PlayFixture.h"

namespace cardoria {
namespace {

using test::Card;
using test::Cards;

constexpr int kKlondike = 2;

// A Klondike table laid by hand; 7C and 5C lie face down.
void LayOut(Session& s) {
  s.piles.ClearAll();
  s.cards.Reset();
  const std::vector<std::string> columns = {"7C KS QH", "", "5C TH 9S", "", "JC", "TS", "QD JS TD 9C 8H"};
  for (int t = 0; t < 7; ++t) s.piles.Pile(PileGroup::Tableau, t) = Cards(columns[static_cast<std::size_t>(t)]);
  for (const char* down : {"7C", "5C"}) s.cards.SetCardFace(Card(down), '0');
  s.piles.Pile(PileGroup::Stock, kStockItem) = Cards("2H 3H");
  s.piles.Pile(PileGroup::Stock, kWasteItem) = Cards("AH");
}

std::string Piles(const Session& s) {
  std::string text;
  for (auto group : {PileGroup::Stock, PileGroup::Foundation, PileGroup::Tableau})
    for (const std::string& pile : s.piles.Items(group)) {
      for (int i = 0; i < PileCardCount(pile); ++i) text += test::CardName(CardAt(pile, i)) + " ";
      text += "|";
    }
  return text;
}

struct MoveCase {
  const char* what;
  Move move;
  bool changes;
  PileGroup group;  // a pile that the move changes, or must leave alone
  int index;
  const char* after;
};

class MovePlayTest : public ::testing::TestWithParam<MoveCase> {};

TEST_P(MovePlayTest, PlaysAsTheMouseDoes) {
  const MoveCase& c = GetParam();
  test::PlayFixture byMove, byMouse;
  for (test::PlayFixture* f : {&byMove, &byMouse}) {
    ASSERT_TRUE(f->Start(kKlondike, "2026121100007"));
    LayOut(f->session);
  }
  const std::string before = Piles(byMove.session);
  byMove.engine.Play(c.move);
  EXPECT_EQ(Piles(byMove.session) != before, c.changes) << c.what;
  const std::string& pile = byMove.session.piles.Pile(c.group, c.index);
  EXPECT_EQ(pile, Cards(c.after)) << c.what;
  EXPECT_EQ(test::PlayByMouse(byMouse.engine, byMouse.session, c.move), c.changes) << c.what;
  EXPECT_EQ(Piles(byMouse.session), Piles(byMove.session)) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Klondike, MovePlayTest,
    ::testing::Values(
        MoveCase{"a group onto a card of the other colour",
                 {Move::Drag, Card("TH"), "Fila5"},
                 true,
                 PileGroup::Tableau,
                 4,
                 "JC TH 9S"},
        MoveCase{"a King and its Queen into a space",
                 {Move::Drag, Card("KS"), "Fila2"},
                 true,
                 PileGroup::Tableau,
                 1,
                 "KS QH"},
        MoveCase{"a long group from the middle of a column",
                 {Move::Drag, Card("JS"), "Fila1"},
                 true,
                 PileGroup::Tableau,
                 0,
                 "7C KS QH JS TD 9C 8H"},
        MoveCase{"a card onto its own colour", {Move::Drag, Card("9S"), "Fila6"}, false, PileGroup::Tableau, 5, "TS"},
        MoveCase{"a Queen into a space that takes Kings only",
                 {Move::Drag, Card("QH"), "Fila4"},
                 false,
                 PileGroup::Tableau,
                 3,
                 ""},
        MoveCase{"the waste's Ace home", {Move::Drag, Card("AH"), "Dest1"}, true, PileGroup::Foundation, 0, "AH"},
        MoveCase{"the stock clicked", {Move::Click, 0, "Mazzo"}, true, PileGroup::Stock, kWasteItem, "AH 3H"},
        MoveCase{"a covered card refused where its group is",
                 {Move::Drag, Card("TD"), "Fila2"},
                 false,
                 PileGroup::Tableau,
                 6,
                 "QD JS TD 9C 8H"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// The fan's step on the screen has no say in what moves: a group drawn with
// no step at all still moves whole.
TEST(MovePlay, AGroupMovesWholeHoweverCloseTheFan) {
  test::PlayFixture f;
  ASSERT_TRUE(f.Start(kKlondike, "2026121100007"));
  LayOut(f.session);
  f.session.layout.fan.faceUpDown = f.session.layout.fan.faceDownDown = 0;
  f.engine.Play({Move::Drag, Card("TH"), "Fila5"});
  EXPECT_EQ(f.session.piles.Pile(PileGroup::Tableau, 4), Cards("JC TH 9S"));
  EXPECT_EQ(f.session.piles.Pile(PileGroup::Tableau, 2), Cards("5C"));
}

// Klondike's rules read off a table: a group moves onto a card one rank up
// of the other colour, only a King (with its group) into a space, an Ace
// home to any empty foundation, and the stock deals.
TEST(LegalMoves, AreTheMovesKlondikeAllowsOnAHandLaidTable) {
  test::PlayFixture f;
  ASSERT_TRUE(f.Start(kKlondike, "2026121100007"));
  LayOut(f.session);
  const Session laid = f.session;
  std::vector<std::string> moves;
  for (const Move& move : LegalMoves(f.engine, f.session, [&] { f.session = laid; })) moves.push_back(move.Command());
  std::vector<std::string> expected;
  for (const Move& move : std::vector<Move>{{Move::Drag, Card("KS"), "Fila2"},
                                            {Move::Drag, Card("KS"), "Fila4"},
                                            {Move::Drag, Card("TH"), "Fila5"},
                                            {Move::Drag, Card("JC"), "Fila1"},
                                            {Move::Drag, Card("JS"), "Fila1"},
                                            {Move::Drag, Card("TD"), "Fila5"},
                                            {Move::Drag, Card("8H"), "Fila3"},
                                            {Move::Drag, Card("AH"), "Dest1"},
                                            {Move::Drag, Card("AH"), "Dest2"},
                                            {Move::Drag, Card("AH"), "Dest3"},
                                            {Move::Drag, Card("AH"), "Dest4"},
                                            {Move::Click, 0, "Mazzo"}})
    expected.push_back(move.Command());
  std::sort(moves.begin(), moves.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(moves, expected);
  EXPECT_EQ(Piles(f.session), Piles(laid));  // judging the moves changed nothing
}

}  // namespace
}  // namespace cardoria
