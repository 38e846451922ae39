// Zip writer names: a 720-team season's boxes and films as entries of one archive, every name
// given a second time in other letters (stored once), then the archive written. The entries
// are empty, so the time is the names'. The archive goes into a temporary folder, removed
// afterwards. The goal: the names taken in under 0.1 s (the writer once compared each name
// with every one before it).
//
//   build/bench/zip_names_bench [names]
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "data/ZipArchive.h"

namespace {

namespace fs = std::filesystem;

double Since(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

}  // namespace

int main(int argc, char** argv) {
  const int names = std::clamp(argc > 1 ? std::atoi(argv[1]) : 60000, 1, 1000000);
  const fs::path folder = fs::temp_directory_path() / ("zo-zip-names-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  int status = 0;
  {
    zo::ZipWriter zip(folder / "season.zip");
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < names; ++i)
      zip.AddBytes((i % 2 ? "1201 Dec 1 Boston " : "Game ") + std::to_string(i) + (i % 2 ? ".flm" : ".box"), "");
    for (int i = 0; i < names; ++i)
      zip.AddBytes((i % 2 ? "1201 DEC 1 BOSTON " : "GAME ") + std::to_string(i) + (i % 2 ? ".FLM" : ".BOX"), "");
    const double taking = Since(t0);
    const auto t1 = std::chrono::steady_clock::now();
    try {
      zip.Write();
    } catch (const std::exception& e) {
      std::printf("the archive could not be written: %s\n", e.what());
      status = 1;
    }
    const double writing = Since(t1);
    const bool once = zip.Added().size() == static_cast<std::size_t>(names);
    std::printf("zip names: %d names and %d again in other letters taken in %.3f s (goal 0.1 s), stored %zu%s; "
                "the archive written in %.2f s\n",
                names, names, taking, zip.Added().size(), once ? "" : " - not once each", writing);
    if (!once) status = 1;
  }
  std::error_code ec;
  fs::remove_all(folder, ec);
  return status;
}
