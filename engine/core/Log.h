#pragma once

#include <functional>
#include <sstream>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Trace = 0, Debug = 1, Info = 2, Warning = 3, Error = 4, Off = 5 };

// The engine's log. Lines below the level are dropped; the sink receives the
// rest (stderr by default). Tests swap the sink and put it back afterwards.
class Log {
public:
    using Sink = std::function<void(LogLevel, const std::string&)>;

    static void SetLevel(LogLevel level);
    static LogLevel Level();
    // Replaces the sink; an empty sink restores the default (stderr).
    static void SetSink(Sink sink);
    static bool Enabled(LogLevel level) { return level >= Level(); }
    static void Write(LogLevel level, const std::string& line);
    // Parses "trace", "debug", "info", "warning", "error", "off".
    static bool ParseLevel(std::string_view text, LogLevel& out);

    template <class... A> static void Trace(const A&... a) { Emit(LogLevel::Trace, a...); }
    template <class... A> static void Debug(const A&... a) { Emit(LogLevel::Debug, a...); }
    template <class... A> static void Info(const A&... a) { Emit(LogLevel::Info, a...); }
    template <class... A> static void Warning(const A&... a) { Emit(LogLevel::Warning, a...); }
    template <class... A> static void Error(const A&... a) { Emit(LogLevel::Error, a...); }

private:
    template <class... A> static void Emit(LogLevel level, const A&... a) {
        if (!Enabled(level)) return;
        std::ostringstream out;
        (out << ... << a);
        Write(level, out.str());
    }
};

}  // namespace engine
