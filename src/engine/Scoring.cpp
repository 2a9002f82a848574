// The win check and the score (as the family of play has them), the game
// clock and the end of a game; Undo and Redo from the menu.

#include <algorithm>
#include <limits>
#include <optional>

#include "core/Cards.h"
#include "core/PlayFamily.h"
#include "core/RuleIndex.h"
#include "core/Session.h"
#include "engine/Engine.h"
#include "engine/Legality.h"
#include "engine/families/FamilyPlay.h"

namespace cardoria {

namespace {

class EngineUndoViewImpl final : public UndoView {
 public:
  EngineUndoViewImpl(PlayView& view, Engine& engine) : view_(view), engine_(engine) {}
  void Beep() override { view_.Beep(); }
  void PlaySound(const std::string& name) override { view_.PlaySound(name); }
  void ShowWaitCursor() override { view_.ShowWaitCursor(); }
  void RestoreCursor() override { view_.RestoreCursor(); }
  void TableRestored() override {
    view_.RedrawTable();
    engine_.UpdateScore();
  }

 private:
  PlayView& view_;
  Engine& engine_;
};

}  // namespace

int StandardScore(const Session& session) {
  if (session.store.Get(pos::kScoreScheme, 2) != "01") return 0;
  const GameRules& rules = session.rules;
  int score = 5 * rules[rule::ScoreBase] - rules[rule::CardCount] - 5 * rules[rule::ScoreDeduct];
  score += 5 * PileCardCount(session.piles.Pile(PileGroup::Stock, kSecondWasteItem));
  const int foundations = std::clamp(rules[rule::FoundationCount], 0, kFoundationPiles);
  for (int f = 0; f < foundations; ++f) score += 5 * PileCardCount(session.piles.Pile(PileGroup::Foundation, f));
  return score;
}

bool Engine::CheckWin() const { return FamilyPlayOf(FamilyOf(s_.rules)).Won(s_); }

void Engine::UpdateScore(Session&) { UpdateScore(); }

void Engine::UpdateScore() { UpdateScoreAfter(-1); }

void Engine::UpdateScoreAfter(int moved) {
  const std::optional<int> score = FamilyPlayOf(FamilyOf(s_.rules)).Score(*this, s_, moved);
  if (!score) return;
  s_.store.Set(pos::kScore, 6, std::to_string(*score));
  p_.view.ShowScore(s_.store.Get(pos::kScore, 6));
}

void Engine::ClockTick() {
  if (!s_.values.Flag(kClockRunning)) return;
  const double now = p_.clock.Now();
  const double start = s_.values.Time(kClockStart);
  double days = now - start;
  if (days < 0) {
    // The clock was set back: count from the start of the day as at midnight.
    const double startOfDay = start - static_cast<long long>(start);
    const double nowOfDay = now - static_cast<long long>(now);
    days = (86399.0 / 86400.0 - startOfDay) + nowOfDay;
  }
  const long long seconds = static_cast<long long>(days * 86400.0 + 0.5);
  s_.clockText = FormatHMS(seconds, 1);
  p_.view.ShowTime(s_.clockText);
}

void Engine::TimerTick() {
  ClockTick();
  MemoryTimedAction();
}

int Engine::ElapsedSeconds() const {
  const std::string& text = s_.clockText;
  const auto first = text.find(':');
  const auto second = first == std::string::npos ? std::string::npos : text.find(':', first + 1);
  if (second == std::string::npos) return 0;
  const std::string h = text.substr(0, first), m = text.substr(first + 1, second - first - 1),
                    sec = text.substr(second + 1);
  if (h.empty() || m.empty() || sec.empty() || !IsAllDigits(h) || !IsAllDigits(m) || !IsAllDigits(sec)) return 0;
  if (h.size() > 5) return std::numeric_limits<int>::max();  // beyond eleven years of play
  return TextToInt(h) * 3600 + TextToInt(m) * 60 + TextToInt(sec);
}

bool Engine::EndGame(Session&) { return EndGame(); }

bool Engine::EndGame() {
  ValueTables& values = s_.values;
  if (!values.Flag(kGameInProgress)) return false;
  p_.view.ShowWaitCursor();
  p_.view.HidePileSizeHint();
  if (const int target = s_.rules[rule::WinScore]; target != 0)
    values.SetFlag(kGameWon, s_.store.GetInt(pos::kScore, 6) >= target);
  const bool won = values.Flag(kGameWon);
  ClockTick();
  values.SetTime(kGameEndTime, p_.clock.Now());
  values.SetFlag(kClockRunning, false);
  const int elapsed = ElapsedSeconds();
  p_.window.SetCommandsEnabled(GameWindow::Commands::PauseAndQuit, false);
  p_.window.SetCommandsEnabled(GameWindow::Commands::Snapshot, false);
  if (!s_.snapshotFile.empty()) p_.end.DeleteSnapshotFile(s_.snapshotFile);
  s_.snapshotFile.clear();
  s_.store.Set(pos::kSnapshotFile, 200, "");
  p_.window.SetCommandsEnabled(GameWindow::Commands::UndoToSnapshot, false);
  // A game watched or dealt in demo mode was never the player's to win or
  // lose: it leaves no trace in the statistics.
  const bool demo = values.Flag(kDemoMode);
  if (const PlayFamily family = FamilyOf(s_.rules); !demo && IsMemoryFamily(family)) ShowMemoryEnd(won);

  GameResult result;
  result.won = won;
  result.elapsedSeconds = elapsed;
  result.endTime = values.Time(kGameEndTime);
  result.gameNumber = s_.store.GetInt(pos::kGameNumber, 4);
  result.gameName = s_.store.Get(pos::kGameName, 50);
  result.player = s_.store.Get(pos::kPlayerName, 30);
  result.scoreScheme = s_.store.Get(pos::kScoreScheme, 2);
  result.score = s_.store.Get(pos::kScore, 6);
  result.dealNumber = s_.store.Get(pos::kDealNumber, 15);
  if (!demo) p_.end.RecordGameResult(result);

  s_.drag.draggedCard = 0;
  s_.drag.groupTopCard = 0;
  values.SetFlag(kGameWon, false);
  values.SetFlag(kGameInProgress, false);
  values.SetFlag(kGameEnded, true);
  s_.positions.Set(67, 0);
  if (won) {
    p_.view.RestoreCursor();
    p_.view.ShowWaitCursor();
    Sound("Won", 144);
    p_.end.RunWinningAnimation();
  }
  p_.view.RestoreCursor();
  if (s_.positions[67] == 1) {
    p_.end.CloseMainWindow();
  } else if (won && !values.Flag(kGameInProgress)) {
    p_.end.ShowGameWon();
  }
  return won;
}

bool Engine::Undo() {
  EngineUndoViewImpl view(p_.view, *this);
  return UndoRedo(s_, Direction::Undo, false, &view);
}

bool Engine::Redo() {
  EngineUndoViewImpl view(p_.view, *this);
  return UndoRedo(s_, Direction::Redo, false, &view);
}

void Engine::SetUndoCommandsEnabled(bool on) { p_.window.SetCommandsEnabled(GameWindow::Commands::UndoRedo, on); }

}  // namespace cardoria
