// Unpacking speed: an image pack of many one-byte pictures (4,000 and 60,000 by default) made in a
// temporary folder and unpacked as an image-pack install does, with the flushes to the disk the
// program makes (ZO_NO_FSYNC=1 leaves them out): first into an empty folder, then the same pack
// again over the pictures it put there, then a pack of the same names whose every picture
// changed. Each folder is removed afterwards. Prints the time and the processor time of each.
// The goal: 4,000 pictures in well under a second, and the same pack installed again in at most
// twice the time of the first install.
//
//   build/bench/zip_unpack_bench [pictures...]
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "data/Paths.h"
#include "data/ZipArchive.h"

namespace {

namespace fs = std::filesystem;

double Since(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

double ProcessorSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
         static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

void MakePack(const fs::path& zip, long count, std::string_view picture) {
  zo::ZipWriter writer(zip);
  for (long i = 0; i < count; ++i) writer.AddBytes("Player_" + std::to_string(i) + ".jpg", picture);
  writer.Write();
}

// Unpacks `zip` into `into` and prints how long it took; false when not every picture was written.
bool Unpack(const char* what, long count, const fs::path& zip, const fs::path& into) {
  const auto t0 = std::chrono::steady_clock::now();
  const double cpu0 = ProcessorSeconds();
  zo::ZipReader reader(zip);
  const zo::ZipReader::Extraction got = reader.ExtractAll(into);
  const double seconds = Since(t0), cpu = ProcessorSeconds() - cpu0;
  std::printf("%ld pictures %s in %.3f s, %.3f s of processor time (%zu written, %zu refused)%s\n", count, what,
              seconds, cpu, got.written.size(), got.failed.size(), zo::SyncToDisk() ? "" : ", without flushes");
  return got.written.size() == static_cast<std::size_t>(count);
}

bool Round(long count) {
  const fs::path folder = fs::temp_directory_path() / ("zo-zip-unpack-bench-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder / "into");
  bool ok = false;
  try {
    MakePack(folder / "pack.zip", count, "x");
    MakePack(folder / "changed.zip", count, "y");
    ok = Unpack("unpacked into an empty folder", count, folder / "pack.zip", folder / "into");
    ok = Unpack("unpacked again over themselves", count, folder / "pack.zip", folder / "into") && ok;
    ok = Unpack("unpacked over, every one changed", count, folder / "changed.zip", folder / "into") && ok;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    ok = false;
  }
  fs::remove_all(folder);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<long> counts;
  for (int i = 1; i < argc; ++i) counts.push_back(std::atol(argv[i]));
  if (counts.empty()) counts = {4000, 60000};
  int status = 0;
  for (const long count : counts)
    if (!Round(count)) status = 1;
  return status;
}
