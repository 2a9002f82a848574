#pragma once
// What a family of play does beyond the standard game: when its table is
// won, what it scores and what a press on its tableau does. Each family
// that differs is a class behind this interface, found from the family in
// one place (FamilyPlayOf), so play asks the family's class instead of
// asking which family it is.

#include <optional>

#include "core/PlayFamily.h"

namespace cardoria {

class Engine;
struct HitResult;
struct Session;

class FamilyPlay {
 public:
  virtual ~FamilyPlay() = default;

  // Whether the table is won; by default once the stock, the waste, the
  // reserves and the tableau are all empty.
  virtual bool Won(const Session& session) const;
  // The score the table is worth, by default the standard score; nothing
  // when the family shows its score itself.
  virtual std::optional<int> Score(Engine& engine, const Session& session) const;
  // A press on a tableau card that the family plays itself (true), or
  // leaves to ordinary play (false, the default).
  virtual bool TableauPress(Engine& engine, const Session& session, int button, const HitResult& hit) const;
};

const FamilyPlay& FamilyPlayOf(PlayFamily family);

}  // namespace cardoria
