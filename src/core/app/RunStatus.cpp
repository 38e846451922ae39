/*
 * Keeps a one-word status file under the data root; both marks end in Rewrite, and a FileError
 * turns into false or an empty string, so callers see no such exception.
 */
#include "app/RunStatus.h"

#include <cstdio>
#include <system_error>

#include "data/LineFile.h"
#include "data/Paths.h"
#include "data/RecordFile.h"

namespace zo {

namespace {

bool Rewrite(std::string_view word) {
  try {
    std::error_code ec;
    fs::create_directories(DataRoot(), ec);
    LineFileWriter().Text(word).Save(RunStatusPath());
    return true;
  } catch (const FileError&) {
    return false;
  }
}

}  // namespace

fs::path RunStatusPath() { return DataRoot() / "Basketball-Status"; }

bool MarkRunOpen() {
  std::error_code ec;
  fs::create_directories(DataRoot(), ec);
  // Appending first creates a missing file; the old content is read but changes nothing.
  if (std::FILE* f = std::fopen(RunStatusPath().c_str(), "ab")) {
    // The line goes after the old content, so a file left at "Open" still reads back "Open" below,
    // until Rewrite replaces both lines.
    std::fputs("\"Closed\"\r\n", f);
    std::fclose(f);
  }
  (void)ReadRunStatus();
  return Rewrite("Open");
}

bool MarkRunClosed() { return Rewrite("Closed"); }

std::string ReadRunStatus() {
  try {
    auto values = ReadLineValues(RunStatusPath());
    return values.empty() ? std::string() : values.front();
  } catch (const FileError&) {
    return {};
  }
}

}  // namespace zo
