// The dispatcher: the driver that FightFunc names runs for the whole run.
#include <iterator>

#include "common/session_data.h"
#include "platform/console.h"
#include "shell/drivers.h"
#include "shell/game.h"

namespace {

struct Route {
  const char* fightFunc;       // matched whole, case and blanks included
  int (*driver)(TGame& game);  // none: no driver runs
};

const Route kRoutes[] = {
    {"NH", FightNH},  {"NWW", FightNWW},     {"NwW", FightNWW}, {"NaW", FightNaW},     {"WP", FightWP},
    {"AP", Fight12AP}, {"NA", Fight12NA}, {"NewChH", nullptr}, {"NewChWH", nullptr},
};

constexpr int kDriverLeaves = 123123;

}  // namespace

void TGame::SelectFight(std::string fightFunc) {
  SetFightFunc(std::move(fightFunc));
  pSessionData->SilentModeIndex = SilentFlag != 0;
  for (;;) {
    const Route* route = nullptr;
    for (const Route& r : kRoutes) {
      if (pSessionData->FightFunc == r.fightFunc) route = &r;
    }
    int (*driver)(TGame&) = FightNWW;
    if (route != nullptr) {
      driver = route->driver;
    } else {
      console::out << "FightNwW(); by default." << console::endl;
    }
    if (driver == nullptr) return;
    const int r = driver(*this);
    if (r == 0 || r == kDriverLeaves) return;
  }
}
