#pragma once
// The run-status file: one quoted word, "Open" while the program runs and "Closed" once it
// has ended through one of its ordinary ways out. Nothing reads it back to decide anything;
// it tells an outside observer whether the last run ended cleanly.
#include <filesystem>
#include <string>

namespace zo {

// Basketball-Status in the data root.
std::filesystem::path RunStatusPath();

// Start-up: append a "Closed" line (creating the file when missing), read the first line
// back, then rewrite the file with "Open". False when the file could not be written; the
// program goes on either way.
bool MarkRunOpen();

// Every ordinary way out: rewrite the file with "Closed".
bool MarkRunClosed();

// The quoted word of the file's first line; empty when the file is missing or empty.
std::string ReadRunStatus();

}  // namespace zo
