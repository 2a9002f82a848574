#include "engine/Move.h"

#include <cstdio>

namespace cardoria {

std::string Move::Command() const {
  char code[8];
  std::snprintf(code, sizeof code, "%03d", card);
  switch (kind) {
    case Drag: return std::string("drag ") + code + " " + pile + (place > 0 ? " " + std::to_string(place) : "");
    case Select: return std::string("select ") + code;
    case Click: return "click " + pile;
    case End: return "quit";
  }
  return {};
}

}  // namespace cardoria
