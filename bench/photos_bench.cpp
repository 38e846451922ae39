// Player photos speed: a photo folder of 150,000 files (created empty in a temporary folder,
// removed afterwards) listed, sorted and split into the window's three columns, then the
// suggestions for a roster of 15 players made over the whole list. The goal: the listing and
// one player's suggestions together under 0.3 s.
//
//   build/bench/photos_bench [names]
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "teams/PlayerPhotos.h"

namespace {

namespace fs = std::filesystem;

double Since(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

const char* const kFirst[] = {"John", "Mary", "Kareem", "Bill", "Larry", "Anne", "Oscar", "Wilt", "Jerry", "Elgin"};
const char* const kLast[] = {"Smith", "Jones", "Johnson", "Russell", "Bird", "Meyers", "Robertson", "West",
                             "Baylor", "Havlicek", "Chamberlain", "Abdul", "Cousy", "Pettit", "Mikan"};

}  // namespace

int main(int argc, char** argv) {
  const long count = argc > 1 ? std::atol(argv[1]) : 150000;
  const fs::path folder = fs::temp_directory_path() / ("zo-photos-bench-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  const auto made = std::chrono::steady_clock::now();
  for (long i = 0; i < count; ++i) {
    const std::string name = std::string(kFirst[i % 10]) + "_" + kLast[(i / 10) % 15] + "_" + std::to_string(i) +
                             (i % 3 == 0 ? ".JPG" : ".jpg");
    std::ofstream(folder / name);
  }
  std::printf("made %ld files in %.2f s\n", count, Since(made));

  const auto listed = std::chrono::steady_clock::now();
  const zo::PhotoList list = zo::ListPhotoFolder(folder);
  const auto starts = zo::PhotoColumnStarts(list.size());
  const double listSeconds = Since(listed);

  // Where the time goes: the folder read alone, and the sort of the names read.
  const auto read = std::chrono::steady_clock::now();
  std::vector<std::string> names;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; it != end; it.increment(ec)) names.push_back(it->path().filename().string());
  const double readSeconds = Since(read);
  const auto sorted = std::chrono::steady_clock::now();
  const zo::PhotoList again = zo::MakePhotoList(std::move(names));
  const double sortSeconds = Since(sorted);

  const auto suggested = std::chrono::steady_clock::now();
  std::size_t suggestions = 0;
  for (int p = 0; p < 15; ++p) suggestions += zo::SuggestPhotos(list, kFirst[p % 10], kLast[p]).size();
  const double suggestSeconds = Since(suggested) / 15;

  std::printf("listed %zu names (columns %zu, %zu, %zu) in %.3f s\n", list.size(), starts[1] - starts[0],
              starts[2] - starts[1], starts[3] - starts[2], listSeconds);
  std::printf("  of which the folder read %.3f s, the sort and folding %.3f s (%zu names)\n", readSeconds, sortSeconds,
              again.size());
  std::printf("suggestions: %zu over 15 players, %.4f s a player\n", suggestions, suggestSeconds);
  std::printf("listing and one player's suggestions: %.3f s (goal under 0.3 s)\n", listSeconds + suggestSeconds);
  fs::remove_all(folder);
  return 0;
}
