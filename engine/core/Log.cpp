/*
 * Filters log lines by a process-wide level and passes those that remain to the installed sink, or
 * to stderr when the sink is empty. Level and sink are plain globals with no lock, so a change
 * applies to the next line written.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace engine {
namespace {

LogLevel g_level = LogLevel::Info;
Log::Sink g_sink;

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Trace: return "trace";
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
        case LogLevel::Off: break;
    }
    return "off";
}

}  // namespace

void Log::SetLevel(LogLevel level) { g_level = level; }
LogLevel Log::Level() { return g_level; }
void Log::SetSink(Sink sink) { g_sink = std::move(sink); }

void Log::Write(LogLevel level, const std::string& line) {
    if (!Enabled(level)) return;
    if (g_sink) {
        g_sink(level, line);
        return;
    }
    std::fprintf(stderr, "[%s] %s\n", LevelName(level), line.c_str());
}

// Matches against LevelName, so accepted spellings are the printed ones. Case matters, and out is
// left untouched on failure.
bool Log::ParseLevel(std::string_view text, LogLevel& out) {
    for (LogLevel level : {LogLevel::Trace, LogLevel::Debug, LogLevel::Info, LogLevel::Warning, LogLevel::Error,
                           LogLevel::Off}) {
        if (text == LevelName(level)) {
            out = level;
            return true;
        }
    }
    return false;
}

}  // namespace engine
