#pragma once

// SIGINT (Ctrl-C) and SIGTERM ask the game to stop: the frame loop ends
// after the frame under way and the run shuts down as on `quit` (settings
// written). A second signal while the first is still being honoured ends
// the process at once, as without a handler.
class StopSignals {
public:
    static void Install();
    static bool Requested();
};
