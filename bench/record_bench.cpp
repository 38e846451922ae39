// Record layer throughput: writes and reads back a file of 50,000 fixed-length
// records of 1,500 bytes (the size of a player file) and prints the times.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "data/RecordFile.h"

namespace {
// Saves a vector of made-up rows through the record layer, loads it into a second vector and
// compares the row counts. Row tells the layer its layout through Fields, and main passes the same
// record length to both calls.
struct Row {
  std::string Name;
  std::array<std::int16_t, 600> Numbers{};
  std::array<float, 40> Reals{};
  template <class IO>
  void Fields(IO& io) {
    // The sizes must fit the 1,500-byte record: 100 for the name, 600 * 2 and 40 * 4 make 1,460.
    io.text("Name", Name, 100);
    io("Numbers", Numbers);
    io("Reals", Reals);
  }
};
}  // namespace

int main(int argc, char** argv) {
  const long long count = argc > 1 ? std::atoll(argv[1]) : 50000;
  auto dir = std::filesystem::temp_directory_path() / "zo-record-bench";
  std::filesystem::create_directories(dir);
  auto path = dir / "ZOPLAYER";
  std::vector<Row> rows(static_cast<std::size_t>(count));
  for (long long i = 0; i < count; ++i) {
    rows[i].Name = "Player " + std::to_string(i);
    rows[i].Numbers[5] = static_cast<std::int16_t>(i);
  }
  auto t0 = std::chrono::steady_clock::now();
  zo::SaveRecords(path, 1500, rows);
  auto t1 = std::chrono::steady_clock::now();
  auto back = zo::ReadRecords<Row>(path, 1500, 0.5);
  auto t2 = std::chrono::steady_clock::now();
  auto ms = [](auto a, auto b) { return std::chrono::duration<double, std::milli>(b - a).count(); };
  std::printf("records: %zu\nsave: %.1f ms\nload: %.1f ms\n", back.size(), ms(t0, t1), ms(t1, t2));
  std::filesystem::remove_all(dir);
  // Compares the number of rows, not their contents.
  return back.size() == rows.size() ? 0 : 1;
}
