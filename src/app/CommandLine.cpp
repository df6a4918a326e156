/*
 * Turns the argument list into an Options value or an error text, and holds the help text. The
 * parser goes through the arguments once from left to right, each option taking its value from the
 * next argument, and stops at the first one it cannot accept. Rules between options are checked
 * after that pass, so the order in which they are given does not matter there. Callers must look
 * at the error before using the options, which may be half filled when it is set.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cmath>

namespace app {

namespace {

// Accepts the text only if all of it is a number: "2.5" and "1e3" pass, while "2.5s", " 2" and the
// empty string fail. The finite test matters because from_chars also reads "inf" and "nan", and a
// nan would slip past the callers' s < 0 checks.
bool ParseNumber(const std::string& text, double& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && std::isfinite(out);
}

// Whole decimal numbers only. For an unsigned type from_chars takes no minus sign, so "-1" fails
// instead of wrapping round, and a value beyond 64 bits fails with a range error.
bool ParseUnsigned(const std::string& text, uint64_t& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

}  // namespace

// The default seed is written out by hand: 24301 is the decimal form of 0x5eed in Options, so a
// change to one needs the other. New options must be added here as well as in ParseCommandLine.
std::string Usage() {
    return "Usage: anvilworks [options]\n"
           "       anvilworks check-resources [--root DIR]\n"
           "       anvilworks league-bots LEAGUE DIVISION\n"
           "\n"
           "check-resources loads every resource and resolves every reference in it, and lists\n"
           "each problem with its file and place (exit code 1 when there is any).\n"
           "league-bots adds fifty bot players to a division (LEAGUE 0 to 3, DIVISION from 1) of\n"
           "the local backend in the data folder, for trying out the league.\n"
           "\n"
           "Options:\n"
           "  --headless     run without a window on the virtual clock, 60 frames a second,\n"
           "                 as fast as the machine allows\n"
           "  --seconds N    stop after N seconds of the clock (any time when running headless)\n"
           "  --seed N       seed of the random source (default 24301)\n"
           "  --pause-at S   send the game to the background at second S, back one second later\n"
           "  --away S       the background trip lasts S seconds of the wall clock (with\n"
           "                 --pause-at and --headless)\n"
           "  --dump         print the game's state as one JSON object at the end of the run\n"
           "  --script FILE  play the actions in FILE, one a line, on the virtual clock (with\n"
           "                 --headless): wait SECONDS, tap-ui PATH, tap-world NAME, key NAME;\n"
           "                 a line that cannot be played stops the run (exit code 2)\n"
           "  --clock-start TIME  start the wall clock at TIME, \"yyyy-MM-dd HH:mm:ssZ\" in UTC\n"
           "                 (with --headless)\n"
           "  --screenshot FILE  write a PNG of the window's last frame to FILE at the end of\n"
           "                 the run (with --seconds; not with --headless)\n"
           "  --no-tutorial  start with the tutorial off: every guide step counts as done\n"
           "  --help         show this text\n"
           "\n"
           "Without --headless the game opens a window when a display is available, and runs\n"
           "headless when none is.\n";
}

// An option given twice keeps its last value, since each branch simply assigns again.
ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    ParseResult r;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Fetches the value of the current option and moves i onto it, so the loop does not read
        // it as an option too. With nothing left it sets the error and returns null, and the
        // caller has only to return. The pointer refers into args, so no copy is made.
        auto value = [&](const char* name) -> const std::string* {
            if (i + 1 >= args.size()) {
                r.error = std::string("option ") + name + " needs a value";
                return nullptr;
            }
            return &args[++i];
        };
        // A command counts only as the first argument; anywhere else the same word ends up as an
        // unknown option. The flag set here is also what makes --root acceptable later.
        if (a == "check-resources" && i == 0) {
            r.options.checkResources = true;
        } else if (a == "league-bots" && i == 0) {
            uint64_t league = 0, division = 0;
            // The size test comes first because args[1] and args[2] exist only if it passes. The
            // limits are checked on the 64-bit values, so the casts to int below cannot lose
            // anything: "league-bots 3 1" is accepted, "league-bots 4 1" and "league-bots 0 0" are
            // not.
            if (args.size() != 3 || !ParseUnsigned(args[1], league) || !ParseUnsigned(args[2], division) ||
                league > 3 || division < 1 || division > 1'000'000) {
                r.error = "league-bots needs a league from 0 to 3 and a division from 1";
                return r;
            }
            r.options.leagueBots = std::make_pair(static_cast<int>(league), static_cast<int>(division));
            // The command takes no options, so parsing ends here and the checks after the loop are
            // not needed.
            return r;
        } else if (a == "--root" && r.options.checkResources) {
            const std::string* v = value("--root");
            if (!v)
                return r;
            r.options.resourcesRoot = *v;
        } else if (a == "--help" || a == "-h") {
            r.options.help = true;
        } else if (a == "--headless") {
            r.options.headless = true;
        } else if (a == "--seconds") {
            const std::string* v = value("--seconds");
            if (!v)
                return r;
            double s = 0;
            // Zero is allowed. A value such as "-1" is taken as the option's value and turned down
            // here, not read as another option.
            if (!ParseNumber(*v, s) || s < 0) {
                r.error = "option --seconds needs a number of seconds, not '" + *v + "'";
                return r;
            }
            r.options.seconds = s;
        } else if (a == "--pause-at") {
            const std::string* v = value("--pause-at");
            if (!v)
                return r;
            double s = 0;
            if (!ParseNumber(*v, s) || s < 0) {
                r.error = "option --pause-at needs a number of seconds, not '" + *v + "'";
                return r;
            }
            r.options.pauseAt = s;
        } else if (a == "--away") {
            const std::string* v = value("--away");
            if (!v)
                return r;
            double s = 0;
            // The lower bound is 1 and not 0, unlike the other times: "0.5" is refused and "1"
            // accepted.
            if (!ParseNumber(*v, s) || s < 1) {
                r.error = "option --away needs a number of seconds from 1 on, not '" + *v + "'";
                return r;
            }
            r.options.away = s;
        } else if (a == "--script") {
            const std::string* v = value("--script");
            if (!v)
                return r;
            r.options.script = *v;
        } else if (a == "--clock-start") {
            const std::string* v = value("--clock-start");
            if (!v)
                return r;
            // The parsed time is stored straight into the optional, so an empty result doubles as
            // the sign of a malformed text.
            r.options.clockStart = engine::ParseUniversalTime(*v);
            if (!r.options.clockStart) {
                r.error = "option --clock-start needs a time as \"yyyy-MM-dd HH:mm:ssZ\", not '" + *v + "'";
                return r;
            }
        } else if (a == "--screenshot") {
            const std::string* v = value("--screenshot");
            if (!v)
                return r;
            r.options.screenshot = *v;
        } else if (a == "--no-tutorial") {
            r.options.noTutorial = true;
        } else if (a == "--dump") {
            r.options.dump = true;
        } else if (a == "--seed") {
            const std::string* v = value("--seed");
            if (!v)
                return r;
            // Writes directly into the options; when from_chars finds no number the default stays,
            // but the error is set in any case.
            if (!ParseUnsigned(*v, r.options.seed)) {
                r.error = "option --seed needs a whole number, not '" + *v + "'";
                return r;
            }
        } else {
            r.error = "unknown option '" + a + "'";
            return r;
        }
    }
    // Reached only when no argument failed, so no earlier error is overwritten. The chain reports
    // one problem at a time: "--away 5" alone asks for --pause-at, and with "--pause-at 3" added
    // it asks for --headless.
    if (r.options.script && !r.options.headless)
        r.error = "option --script needs --headless";
    else if (r.options.clockStart && !r.options.headless)
        r.error = "option --clock-start needs --headless";
    else if (r.options.away && !r.options.pauseAt)
        r.error = "option --away needs --pause-at";
    else if (r.options.away && !r.options.headless)
        r.error = "option --away needs --headless";
    else if (r.options.screenshot && r.options.headless)
        r.error = "option --screenshot needs a window, not --headless";
    return r;
}

}  // namespace app
