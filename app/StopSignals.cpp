/*
 * Turns SIGINT and SIGTERM into a flag that Requested() reports to the frame loop.
 */
#include "app/StopSignals.h"

#include <csignal>

namespace {

volatile std::sig_atomic_t g_requested = 0;

extern "C" void OnStopSignal(int signal) {
    if (g_requested) {
        // The signal is blocked while its handler runs, so the raised one ends the process on
        // return.
        std::signal(signal, SIG_DFL);
        std::raise(signal);
        return;
    }
    g_requested = 1;
}

}  // namespace

void StopSignals::Install() {
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

bool StopSignals::Requested() { return g_requested != 0; }
