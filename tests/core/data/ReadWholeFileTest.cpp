// Whole files read into a text: sized from the file's length, cut at the most asked for.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "data/Paths.h"
#include "support/TestEnv.h"

using namespace zo;
namespace fs = std::filesystem;

TEST(ReadWholeFile, EveryLengthAndCutComesBackWhole) {
  const fs::path folder = test::FreshFolder("readwhole");
  for (const std::size_t size : {0u, 1u, 65535u, 65536u, 65537u, 200001u}) {
    std::string bytes(size, '\0');
    // The values repeat every 251 bytes and 65536 % 251 is 25, so a 64 KB stretch dropped or read
    // twice would not match.
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 7919) % 251);
    const fs::path file = folder / ("f" + std::to_string(size));
    // The temporary stream closes at the end of this statement, so the bytes are written out
    // before the read below.
    std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(size));
    EXPECT_EQ(ReadWholeFile(file), bytes) << size;
    // For size 0 the guard keeps size - 1 from wrapping round to a huge cut.
    for (const std::uint64_t most : {std::uint64_t{0}, std::uint64_t{10}, std::uint64_t{size > 0 ? size - 1 : 0}, std::uint64_t{size + 5}})
      EXPECT_EQ(ReadWholeFile(file, most), bytes.substr(0, static_cast<std::size_t>(std::min<std::uint64_t>(most, size)))) << size << " " << most;
  }
  // A missing file gives the same empty text as a zero-length one.
  EXPECT_EQ(ReadWholeFile(folder / "missing"), "");
}
