// Unpacking speed: an image pack of many one-byte pictures (4,000 by default) made in a
// temporary folder and unpacked into an empty folder there, as an image-pack install does; the
// folder is removed afterwards. The goal: 4,000 pictures in well under a second (without the
// disk flushes, ZO_NO_FSYNC=1, which this program sets unless told otherwise).
//
//   build/bench/zip_unpack_bench [pictures]
#include <unistd.h>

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
  ::setenv("ZO_NO_FSYNC", "1", 0);
  const long count = argc > 1 ? std::atol(argv[1]) : 4000;
  const fs::path folder = fs::temp_directory_path() / ("zo-zip-unpack-bench-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder / "into");
  int status = 0;
  try {
    zo::ZipWriter writer(folder / "pack.zip");
    for (long i = 0; i < count; ++i) writer.AddBytes("Player_" + std::to_string(i) + ".jpg", "x");
    writer.Write();
    const auto t0 = std::chrono::steady_clock::now();
    zo::ZipReader reader(folder / "pack.zip");
    const zo::ZipReader::Extraction got = reader.ExtractAll(folder / "into");
    const double seconds = Since(t0);
    std::printf("%ld pictures unpacked in %.3f s (%zu written, %zu refused)\n", count, seconds, got.written.size(),
                got.failed.size());
    if (got.written.size() != static_cast<std::size_t>(count)) status = 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    status = 1;
  }
  fs::remove_all(folder);
  return status;
}
