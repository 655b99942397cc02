#pragma once

#include "engine/runner/Runner.hpp"

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace vantor {

class AssetStore;

/// What a monkey run did and, when something broke, where.
struct MonkeyReport {
    std::uint64_t events = 0;   ///< events played
    std::uint64_t frames = 0;   ///< frames run
    std::uint64_t checks = 0;   ///< invariant checks made (one per element, field and promise)
    std::uint64_t sessions = 0; ///< app starts (the app is started again after it quits)
    std::map<std::string, std::uint64_t> screens; ///< events played per screen
    bool failed = false;
    std::string failure;             ///< what broke
    std::uint64_t failedEvent = 0;   ///< 1-based, over the whole run
    std::uint64_t sessionSeed = 0;   ///< the --seed that replays the failing session
    std::vector<std::string> replay; ///< script lines of the failing session, up to the failure
};

/// The runner's monkey: random presses on whatever can be touched, drags,
/// several fingers at once, back and cancel, ad reports and long waits,
/// with the app's invariants checked after every event:
///  * every controller's fields inside their domains: enumerations hold one
///    of their members (or -1, none), declared ranges hold, numbers are finite;
///  * every controller's own promises (Script::brokenInvariant);
///  * nothing made while a screen was up, outside it, outlives it by more
///    than a few seconds (effects left behind);
///  * the frame clock advances by exactly the frames asked for;
///  * no error is reported by the app (a screen that cannot be built).
/// Every event is written as runner script lines, so a failing session
/// replays with `--script`. The app is started again, on a fresh data
/// folder, whenever it quits.
class Monkey {
  public:
    Monkey(RunOptions opts, AppHooks hooks);
    ~Monkey();

    /// Plays `events` events from `seed`; stops at the first broken invariant.
    MonkeyReport run(std::uint64_t seed, std::uint64_t events);

    /// Replays script lines on a fresh app with `sessionSeed`, checking as
    /// the monkey does after each group; the failure, or empty when none.
    std::string replay(std::uint64_t sessionSeed, const std::vector<std::string>& lines);

    /// The smallest run of the failing session's events that still breaks
    /// the same way, found by removing events while it does (within a budget
    /// of replays). Returns script lines.
    std::vector<std::string> minimise(const MonkeyReport& report, int budget = 200);

  private:
    struct Session;
    RunOptions m_opts;
    AppHooks m_hooks;
    std::unique_ptr<AssetStore> m_assets; // one for every session: pictures decode once
};

/// `vantor --headless --monkey SEED --events N`: runs the monkey, prints a
/// summary line (and on failure the seed, the event, what broke and a
/// minimal replay script) and returns 0, or 1 when something broke.
int runMonkey(const RunOptions& opts, const AppHooks& hooks);

} // namespace vantor
