/*
 * Turns the argument words into an AppOptions, going left to right and matching each option name
 * exactly. An option with a value takes the next word through the `value` lambda, and a number
 * then has to pass ParseNumber and, for most options, a range check. The first fault sets `error`
 * and returns an empty optional, so a half-filled result never gets out. When an option is
 * repeated, the last value wins.
 */
#include "app/AppOptions.h"

#include <charconv>
#include <cmath>

#include "engine/core/Printable.h"

namespace {

// The whole word as a number; no spaces, signs other than '-', "nan" or "inf".
template <class T> bool ParseNumber(const std::string& text, T& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // from_chars stops at the first character that doesn't fit and still reports success: "12x"
    // gives 12 with `end` at the x, so the end has to be checked too. A number too big for T comes
    // back as an error in `ec`.
    if (ec != std::errc() || end != text.data() + text.size()) return false;
    // from_chars reads "nan" and "inf" as valid. A NaN would also slip through the callers' range
    // checks, since every comparison with it is false.
    if constexpr (std::is_floating_point_v<T>) return std::isfinite(out);
    return true;
}

}  // namespace

std::optional<AppOptions> ParseAppOptions(const std::vector<std::string>& args, std::string& error) {
    AppOptions o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // The option's value; a missing or empty one is a fault.
        auto value = [&](std::string& out, const char* what) {
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                error = a + " needs " + what;
                return false;
            }
            // Moves the loop's own index past the value: with "--frames 10 --headless", i goes
            // from 0 to 1 here and the next pass starts at 2.
            out = args[++i];
            return true;
        };
        // Returns std::nullopt, which converts to the empty result, so a branch can set the reason
        // and leave in one statement.
        auto refuse = [&](const std::string& why) {
            error = why;
            return std::nullopt;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--continue") {
            o.continueSave = true;
        } else if (a == "--developer") {
            o.developer = true;
        } else if (a == "--data-dir") {
            if (!value(v, "a folder")) return std::nullopt;
            o.dataDir = v;
        } else if (a == "--content") {
            if (!value(v, "a folder")) return std::nullopt;
            o.contentDir = v;
        } else if (a == "--scene") {
            if (!value(v, "a scene name")) return std::nullopt;
            o.scene = v;
        } else if (a == "--seconds") {
            double s = 0;
            if (!value(v, "a number of seconds")) return std::nullopt;
            if (!ParseNumber(v, s) || s < 0 || s > AppOptions::kMaxSeconds)
                return refuse("--seconds needs a number of seconds from 0 to 1000000, not " + engine::Printable(v, 40));
            o.seconds = s;
        } else if (a == "--frames") {
            long n = 0;
            if (!value(v, "a whole number")) return std::nullopt;
            if (!ParseNumber(v, n) || n < 0) return refuse("--frames needs a whole number from 0, not " + engine::Printable(v, 40));
            o.frames = n;
        } else if (a == "--fixed-dt") {
            if (!value(v, "seconds")) return std::nullopt;
            if (!ParseNumber(v, o.fixedDt) || o.fixedDt < AppOptions::kMinFixedDt || o.fixedDt > AppOptions::kMaxFixedDt)
                return refuse("--fixed-dt needs seconds from 0.0001 to 1, not " + engine::Printable(v, 40));
        } else if (a == "--input") {
            if (!value(v, "a file")) return std::nullopt;
            o.inputFile = v;
        } else if (a == "--screenshot") {
            if (!value(v, "a file")) return std::nullopt;
            o.screenshotFile = v;
        } else if (a == "--seed") {
            if (!value(v, "a whole number")) return std::nullopt;
            // The unsigned 32-bit type is the range check: "-1" and "4294967296" both fail to
            // parse.
            if (!ParseNumber(v, o.seed)) return refuse("--seed needs a whole number from 0 to 4294967295, not " + engine::Printable(v, 40));
        } else if (a == "--log-level") {
            if (!value(v, "a level")) return std::nullopt;
            if (!engine::Log::ParseLevel(v, o.logLevel))
                return refuse("--log-level is one of trace, debug, info, warning, error, off");
        } else {
            return refuse("unknown option " + engine::Printable(a, 40));
        }
    }
    return o;
}
