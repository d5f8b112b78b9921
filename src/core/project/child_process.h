// Starting a program from its argument vector, without a shell, and waiting for it.
#pragma once

#include <string>
#include <vector>

namespace tn {

struct SpawnResult {
    int pid = -1;  // the child's process id; -1 when it could not be started
    int error = 0; // the system's error number when it could not be started
};

// Starts arguments[0] (searched on PATH when it has no "/") with the arguments, its standard
// input from /dev/null, in a process group of its own so that the whole job can be ended.
SpawnResult SpawnProcess(const std::vector<std::string>& arguments);

// Waits for the child without a time limit: its exit code, or 128 + the signal that ended it;
// -1 when waiting failed.
int WaitForProcess(int pid);

// Asks the process group of a child started by SpawnProcess to end (SIGTERM).
void EndProcessGroup(int pid);
// Kills whatever is left of that process group (SIGKILL).
void KillProcessGroup(int pid);

} // namespace tn
