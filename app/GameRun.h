#pragma once

#include "app/AppOptions.h"

// Runs the game as the options ask and gives the process's exit code:
// 0 a run that ended (its time or frames, a quit, Ctrl-C or SIGTERM);
// 1 an error in the authored data, a screenshot not written, or another fault;
// 2 a fault of the command line or what it names (no content folder, no such
//   scene, a bad scripted-input file, --continue without a readable save);
// 3 a scripted `await` whose object never appeared.
// Every fault prints exactly one line on stderr.
int RunGame(AppOptions options);
