// The zip layer: what the writer stores and the reader lets out of an archive.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "data/DataFolders.h"
#include "data/Paths.h"
#include "data/RecordFile.h"
#include "data/ZipArchive.h"
#include "support/TestEnv.h"

#ifdef ZO_HAVE_LIBZIP
#include <zip.h>

using namespace zo;
namespace fs = std::filesystem;

namespace {

std::vector<std::string> RawNames(const fs::path& zipFile) {
  int err = 0;
  zip_t* z = zip_open(zipFile.c_str(), ZIP_RDONLY, &err);
  EXPECT_TRUE(z) << err;
  std::vector<std::string> names;
  if (!z) return names;
  for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i) names.emplace_back(zip_get_name(z, i, 0));
  zip_discard(z);
  return names;
}

std::set<std::string> FilesIn(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& e : fs::recursive_directory_iterator(folder)) names.insert(fs::relative(e.path(), folder).string());
  return names;
}

// Zeros of any length, made as libzip asks for them, so a huge entry needs no huge buffer.
struct Zeros {
  zip_uint64_t size;
  zip_uint64_t done = 0;
};
zip_int64_t ZeroSource(void* state, void* data, zip_uint64_t len, zip_source_cmd_t cmd) {
  auto* z = static_cast<Zeros*>(state);
  switch (cmd) {
    case ZIP_SOURCE_OPEN:
      z->done = 0;
      return 0;
    case ZIP_SOURCE_READ: {
      const zip_uint64_t n = std::min(len, z->size - z->done);
      std::memset(data, 0, n);
      z->done += n;
      return static_cast<zip_int64_t>(n);
    }
    case ZIP_SOURCE_CLOSE:
      return 0;
    case ZIP_SOURCE_STAT: {
      auto* st = static_cast<zip_stat_t*>(data);
      zip_stat_init(st);
      st->size = z->size;
      st->valid |= ZIP_STAT_SIZE;
      return sizeof(zip_stat_t);
    }
    case ZIP_SOURCE_ERROR:
      return 2 * sizeof(int);
    case ZIP_SOURCE_FREE:
      return 0;
    case ZIP_SOURCE_SUPPORTS:
      return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                            ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
    default:
      return -1;
  }
}

}  // namespace

TEST(ZipWriter, StoresBareNamesOnceAndListsWhatIsMissing) {
  const fs::path dir = test::FreshFolder("zipw");
  fs::create_directories(dir / "inner");
  SaveWholeFile(dir / "inner" / "ZOTEAMS", std::string_view("teams"));
  SaveWholeFile(dir / "Logo.bmp", std::string_view("logo"));

  ZipWriter zip(dir / "out.zip");
  EXPECT_TRUE(zip.AddFile(dir / "inner" / "ZOTEAMS"));
  EXPECT_TRUE(zip.AddBytes("../../notes/Readme.txt", "hello"));
  EXPECT_TRUE(zip.AddFile(dir / "Logo.bmp", "C:\\pics\\Renamed.bmp"));
  EXPECT_TRUE(zip.AddBytes("zoteams", "second copy"));  // the same name again: stored once
  EXPECT_FALSE(zip.AddFile(dir / "Gone.zox"));
  EXPECT_FALSE(zip.AddBytes("..", "nothing"));
  zip.Write();

  const std::vector<std::string> names{"ZOTEAMS", "Readme.txt", "Renamed.bmp"};
  EXPECT_EQ(zip.Added(), names);
  EXPECT_EQ(zip.Missing(), (std::vector<std::string>{"Gone.zox", ".."}));
  EXPECT_EQ(RawNames(dir / "out.zip"), names);

  ZipReader back(dir / "out.zip");
  ASSERT_TRUE(back.IsOpen());
  const auto* teams = back.Find("zoTeams");
  ASSERT_TRUE(teams);
  EXPECT_EQ(back.Read(*teams), "teams");  // the first addition holds
  EXPECT_EQ(back.Read(*back.Find("README.TXT")), "hello");
  EXPECT_EQ(back.Read(*back.Find("renamed.bmp")), "logo");
  EXPECT_EQ(back.Find("Logo.bmp"), nullptr);
  EXPECT_FALSE(fs::exists(TemporaryPathFor(dir / "out.zip")));
}

TEST(ZipWriter, SixtyThousandNamesAreEachStoredOnceLetterCaseAside) {
  // A 720-team season's boxes and films: every name given a second time in other letters.
  const fs::path dir = test::FreshFolder("zipmany");
  constexpr int kNames = 60000;
  ZipWriter zip(dir / "many.zip");
  std::vector<std::string> names;
  for (int i = 0; i < kNames; ++i) {
    names.push_back("Game" + std::to_string(i) + ".box");
    ASSERT_TRUE(zip.AddBytes(names.back(), ""));
  }
  for (int i = kNames - 1; i >= 0; --i) ASSERT_TRUE(zip.AddBytes("GAME" + std::to_string(i) + ".BOX", "again"));
  EXPECT_TRUE(zip.AddBytes("game60000.Box", "new"));
  names.push_back("game60000.Box");
  EXPECT_EQ(zip.Added(), names);
}

TEST(ZipWriter, AWriteReportsHowFarItIsAndAStopLeavesTheTargetAsItWas) {
  const fs::path dir = test::FreshFolder("zipprogress");
  // Entries that do not squeeze to nothing, so the write has many steps to report.
  std::string bytes(64 * 1024, '\0');
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>((i * 2654435761u) >> 13);
  auto fill = [&](ZipWriter& zip) {
    for (int i = 0; i < 40; ++i) zip.AddBytes("part" + std::to_string(i), bytes);
  };

  std::vector<double> seen;
  {
    ZipWriter zip(dir / "whole.zip");
    fill(zip);
    EXPECT_TRUE(zip.Write([&](double done) {
      seen.push_back(done);
      return true;
    }));
  }
  ASSERT_GE(seen.size(), 10u);
  EXPECT_EQ(seen.front(), 0.0);
  EXPECT_EQ(seen.back(), 1.0);
  EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
  ZipReader whole(dir / "whole.zip");
  ASSERT_TRUE(whole.IsOpen());
  EXPECT_EQ(whole.Entries().size(), 40u);

  // Stopped at the start, halfway and at the last report: the old archive stays, nothing is left beside it.
  SaveWholeFile(dir / "old.zip", std::string_view("previous archive"));
  for (const std::size_t stopAt : {std::size_t{0}, seen.size() / 2, seen.size() - 2}) {
    ZipWriter zip(dir / "old.zip");
    fill(zip);
    std::size_t calls = 0;
    EXPECT_FALSE(zip.Write([&](double) { return calls++ < stopAt; })) << stopAt;
    EXPECT_EQ(calls, stopAt + 1) << "no report after the stop";
    EXPECT_TRUE(ReadWholeFile(dir / "old.zip") == "previous archive") << stopAt;
    EXPECT_EQ(FilesIn(dir), (std::set<std::string>{"old.zip", "whole.zip"}));
  }
}

TEST(ZipWriter, AFailedWriteLeavesNothingAtTheTarget) {
  const fs::path dir = test::FreshFolder("zipfail");
  // The folder is not there.
  {
    ZipWriter zip(dir / "nowhere" / "out.zip");
    zip.AddBytes("a", "1");
    EXPECT_THROW(zip.Write(), FileError);
    EXPECT_FALSE(fs::exists(dir / "nowhere"));
  }
  // A file taken and then removed before the write: the old archive stays as it was.
  {
    SaveWholeFile(dir / "old.zip", std::string_view("previous archive"));
    SaveWholeFile(dir / "brief", std::string_view("x"));
    ZipWriter zip(dir / "old.zip");
    ASSERT_TRUE(zip.AddFile(dir / "brief"));
    fs::remove(dir / "brief");
    try {
      zip.Write();
      ADD_FAILURE() << "the write succeeded without its file";
    } catch (const FileError& e) {
      EXPECT_NE(std::string(e.what()).find("old.zip"), std::string::npos) << e.what();
    }
    EXPECT_EQ(ReadWholeFile(dir / "old.zip"), "previous archive");
    EXPECT_EQ(FilesIn(dir), (std::set<std::string>{"old.zip"}));
  }
  // A new archive that fails leaves no file behind at all.
  {
    SaveWholeFile(dir / "brief", std::string_view("x"));
    ZipWriter zip(dir / "new.zip");
    ASSERT_TRUE(zip.AddFile(dir / "brief"));
    fs::remove(dir / "brief");
    EXPECT_THROW(zip.Write(), FileError);
    EXPECT_EQ(FilesIn(dir), (std::set<std::string>{"old.zip"}));
  }
}

TEST(ZipWriter, AnArchiveWithNoEntryIsStillAZip) {
  const fs::path dir = test::FreshFolder("zipempty");
  ZipWriter zip(dir / "empty.zip");
  zip.Write();
  ZipReader back(dir / "empty.zip");
  EXPECT_TRUE(back.IsOpen()) << back.Error();
  EXPECT_TRUE(back.Entries().empty());
}

TEST(ZipReader, AHostilePackWritesNothingOutsideItsFolderAndNamesWhatItRefused) {
  const fs::path dir = test::FreshFolder("ziphostile");
  const fs::path pack = dir / "pack.zip";
  int err = 0;
  zip_t* z = zip_open(pack.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
  ASSERT_TRUE(z);
  auto add = [&](const char* name, const char* text) {
    zip_source_t* src = zip_source_buffer(z, text, std::strlen(text), 0);
    const zip_int64_t index = zip_file_add(z, name, src, ZIP_FL_OVERWRITE);
    EXPECT_GE(index, 0) << name;
    return static_cast<zip_uint64_t>(index);
  };
  add("good.bmp", "good");
  add("../up.bmp", "up");
  add("/etc/abs.bmp", "abs");
  add("C:\\windows\\drive.bmp", "drive");
  add("sub/GOOD.BMP", "second of a name");
  const zip_uint64_t link = add("passwd", "/etc/passwd");
  ASSERT_EQ(zip_file_set_external_attributes(z, link, 0, ZIP_OPSYS_UNIX, (S_IFLNK | 0777u) << 16), 0);
  ASSERT_GE(zip_dir_add(z, "folder/", 0), 0);
  add("..", "nothing left");
  Zeros zeros{300ull * 1024 * 1024};
  zip_source_t* big = zip_source_function(z, ZeroSource, &zeros);
  ASSERT_TRUE(big);
  const zip_int64_t bigIndex = zip_file_add(z, "huge.wav", big, 0);
  ASSERT_GE(bigIndex, 0);
  zip_set_file_compression(z, static_cast<zip_uint64_t>(bigIndex), ZIP_CM_DEFLATE, 1);
  ASSERT_EQ(zip_close(z), 0) << zip_strerror(z);

  const fs::path into = dir / "into";
  fs::create_directories(into);
  ZipReader reader(pack);
  ASSERT_TRUE(reader.IsOpen()) << reader.Error();
  const ZipReader::Extraction got = reader.ExtractAll(into);

  EXPECT_EQ(got.written, (std::vector<std::string>{"good.bmp", "up.bmp", "abs.bmp", "drive.bmp"}));
  EXPECT_EQ(FilesIn(into), (std::set<std::string>{"good.bmp", "up.bmp", "abs.bmp", "drive.bmp"}));
  EXPECT_EQ(FilesIn(dir), (std::set<std::string>{"pack.zip", "into", "into/good.bmp", "into/up.bmp", "into/abs.bmp",
                                                  "into/drive.bmp"}));
  EXPECT_EQ(ReadWholeFile(into / "good.bmp"), "good");  // the first of a name holds

  std::vector<std::string> refused;
  for (const auto& r : got.failed) refused.push_back(r.name + ": " + r.reason);
  EXPECT_EQ(refused, (std::vector<std::string>{"sub/GOOD.BMP: names a file already in the zip", "passwd: is a link",
                                               "folder/: is a folder", "..: has no file name",
                                               "huge.wav: is too large"}));
}

namespace {

// A zip of the given entries under their names exactly as given.
void MakeZip(const fs::path& pack, const std::vector<std::pair<std::string, std::string>>& entries) {
  int err = 0;
  zip_t* z = zip_open(pack.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
  ASSERT_TRUE(z);
  for (const auto& [name, text] : entries) {
    zip_source_t* src = zip_source_buffer(z, text.data(), text.size(), 0);
    EXPECT_GE(zip_file_add(z, name.c_str(), src, ZIP_FL_ENC_RAW), 0) << name;
  }
  ASSERT_EQ(zip_close(z), 0);
}

}  // namespace

// A name with a control character would land as a file whose name shows as something else:
// such entries are refused; other characters beyond ASCII are names like any other.
TEST(ZipReader, NamesWithControlCharactersAreRefused) {
  const fs::path dir = test::FreshFolder("zipcontrol");
  MakeZip(dir / "pack.zip", {{"a\x01" "b.jpg", "1"},
                             {"esc\x1b.jpg", "1"},
                             {"tab\there.jpg", "2"},
                             {"del\x7f.jpg", "3"},
                             {"next\xc2\x85line.jpg", "4"},
                             {"Jos\xc3\xa9.jpg", "5"},
                             {"plain.jpg", "6"}});
  const fs::path into = dir / "into";
  fs::create_directories(into);
  ZipReader reader(dir / "pack.zip");
  ASSERT_TRUE(reader.IsOpen()) << reader.Error();
  const ZipReader::Extraction got = reader.ExtractAll(into);
  EXPECT_EQ(got.written, (std::vector<std::string>{"Jos\xc3\xa9.jpg", "plain.jpg"}));
  EXPECT_EQ(FilesIn(into), (std::set<std::string>{"Jos\xc3\xa9.jpg", "plain.jpg"}));
  ASSERT_EQ(got.failed.size(), 5u);
  for (const ZipReader::Refusal& r : got.failed) EXPECT_EQ(r.reason, "has a control character in its name") << r.name;
}

// A whole archive is bounded in its files and in the bytes they unpack to, whatever each entry's
// own size; the files past a bound are told, not unpacked.
TEST(ZipReader, AnArchivesFilesAndTheirBytesTogetherAreBounded) {
  const fs::path dir = test::FreshFolder("zipbounds");
  MakeZip(dir / "pack.zip", {{"1.jpg", "aaaa"}, {"2.jpg", "bbbb"}, {"3.jpg", "cccc"}, {"4.jpg", "dddd"}, {"5.jpg", "e"}});
  const auto refusals = [](const ZipReader& r) {
    std::vector<std::string> out;
    for (const ZipReader::Refusal& f : r.Refused()) out.push_back(f.name + " " + f.reason);
    return out;
  };
  {
    ZipReader reader(dir / "pack.zip", ZipReader::kEntryLimit, 3);
    EXPECT_EQ(reader.Entries().size(), 3u);
    EXPECT_EQ(refusals(reader), (std::vector<std::string>{"2 more files were left out: a zip may hold at most 3"}));
  }
  {
    ZipReader reader(dir / "pack.zip", ZipReader::kEntryLimit, 100, 9);
    std::vector<std::string> names;
    for (const auto& e : reader.Entries()) names.push_back(e.name);
    EXPECT_EQ(names, (std::vector<std::string>{"1.jpg", "2.jpg", "5.jpg"}));
    EXPECT_EQ(refusals(reader), (std::vector<std::string>{"3.jpg would take what the zip unpacks past 9 bytes",
                                                          "4.jpg would take what the zip unpacks past 9 bytes"}));
  }
  // Unpacked into a folder that holds some of the names in other letter cases: written over
  // those, once each.
  const fs::path into = dir / "into";
  fs::create_directories(into);
  SaveWholeFile(into / "2.JPG", std::string_view("old"));
  ZipReader reader(dir / "pack.zip");
  const ZipReader::Extraction got = reader.ExtractAll(into);
  EXPECT_EQ(got.written.size(), 5u);
  EXPECT_EQ(FilesIn(into), (std::set<std::string>{"1.jpg", "2.JPG", "3.jpg", "4.jpg", "5.jpg"}));
  EXPECT_EQ(ReadWholeFile(into / "2.JPG"), "bbbb");
}

TEST(ZipReader, LooksNamesUpIgnoringCaseAndReplacesAFileOfTheSameName) {
  const fs::path dir = test::FreshFolder("zipcase");
  ZipOneFile((dir / "one.zip").string(), "Boston 99 Chicago 98.zox", std::string("\0box\0", 5));
  SaveWholeFile(dir / "BOSTON 99 CHICAGO 98.ZOX", std::string_view("older"));

  ZipReader reader(dir / "one.zip");
  ASSERT_TRUE(reader.IsOpen());
  ASSERT_EQ(reader.Entries().size(), 1u);
  const auto* entry = reader.Find("boston 99 chicago 98.zox");
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->size, 5u);
  EXPECT_EQ(reader.Find("Boston 99 Chicago 98"), nullptr);
  std::string why;
  ASSERT_TRUE(reader.ExtractTo(*entry, dir, &why)) << why;
  EXPECT_EQ(ReadWholeFile(dir / "BOSTON 99 CHICAGO 98.ZOX"), std::string("\0box\0", 5));
  EXPECT_EQ(FilesIn(dir), (std::set<std::string>{"one.zip", "BOSTON 99 CHICAGO 98.ZOX"}));
}

TEST(ZipReader, AMissingOrDamagedFileIsNoArchive) {
  const fs::path dir = test::FreshFolder("zipbad");
  SaveWholeFile(dir / "text.zip", std::string_view("this is not a zip file at all"));
  struct Case {
    const char* file;
    const char* error;
  };
  for (const Case& c : {Case{"gone.zip", "gone.zip is not there."},
                        Case{"text.zip", "text.zip is not a zip file that can be read."}}) {
    ZipReader reader(dir / c.file);
    EXPECT_FALSE(reader.IsOpen()) << c.file;
    EXPECT_EQ(reader.Error(), c.error);
    EXPECT_TRUE(reader.Entries().empty());
    EXPECT_TRUE(reader.ExtractAll(dir).written.empty());
    EXPECT_EQ(UnzipInto(dir / c.file, dir), -1);
  }
}

// An unpack into a folder of older files: each entry goes through the hidden staging folder to
// its place, over a file of its name in any letter case, and a new one beside them; a file that
// holds the entry's bytes already (a plain file, not a link to one) is left as it is, even a
// read-only one; a read-only file of other bytes is not replaced, and said so; the files of a
// stopped unpack's staging folder are not taken for the pack's, and no staging folder is left.
TEST(ZipReader, AnUnpackReplacesItsFilesThroughAHiddenFolderItLeavesNoTraceOf) {
  const fs::path dir = test::FreshFolder("zipstaged");
  const fs::path into = dir / "into";
  fs::create_directories(into / kPackStagingName);
  SaveWholeFile(into / kPackStagingName / "Stale.jpg", std::string_view("half"));
  SaveWholeFile(into / "PLAYER_ONE.JPG", std::string_view("old one"));  // as long as the new one
  SaveWholeFile(into / "Locked.jpg", std::string_view("locked"));
  SaveWholeFile(into / "Mine.jpg", std::string_view("mine"));
  SaveWholeFile(into / "SAME.jpg", std::string_view("same"));
  SaveWholeFile(into / "Same locked.jpg", std::string_view("same locked"));
  SaveWholeFile(dir / "Elsewhere.jpg", std::string_view("linked"));
  fs::create_symlink(dir / "Elsewhere.jpg", into / "Linked.jpg");
  for (const char* locked : {"Locked.jpg", "Same locked.jpg"})
    fs::permissions(into / locked, fs::perms::owner_write, fs::perm_options::remove);
  const auto inode = [&](const char* name) {
    struct stat st {};
    ::lstat((into / name).c_str(), &st);
    return st.st_ino;
  };
  const ino_t sameBefore = inode("SAME.jpg");
  {
    ZipWriter writer(dir / "pack.zip");
    writer.AddBytes("Same.jpg", "same");
    writer.AddBytes("Player_One.jpg", "new one");
    writer.AddBytes("Player_Two.jpg", "new two");
    writer.AddBytes("locked.jpg", "unlocked");
    writer.AddBytes("Same locked.jpg", "same locked");
    writer.AddBytes("Linked.jpg", "linked");
    writer.Write();
  }
  ZipReader reader(dir / "pack.zip");
  const ZipReader::Extraction got = reader.ExtractAll(into);
  for (const char* locked : {"Locked.jpg", "Same locked.jpg"})
    fs::permissions(into / locked, fs::perms::owner_write, fs::perm_options::add);
  EXPECT_EQ(got.written, (std::vector<std::string>{"Same.jpg", "Player_One.jpg", "Player_Two.jpg", "Same locked.jpg",
                                                   "Linked.jpg"}));
  ASSERT_EQ(got.failed.size(), 1u);
  EXPECT_EQ(got.failed[0].name, "locked.jpg");
  EXPECT_NE(got.failed[0].reason.find("read-only"), std::string::npos) << got.failed[0].reason;
  EXPECT_EQ(FilesIn(into), (std::set<std::string>{"PLAYER_ONE.JPG", "Player_Two.jpg", "Locked.jpg", "Mine.jpg",
                                                  "SAME.jpg", "Same locked.jpg", "Linked.jpg"}));
  EXPECT_EQ(ReadWholeFile(into / "PLAYER_ONE.JPG"), "new one");
  EXPECT_EQ(ReadWholeFile(into / "Player_Two.jpg"), "new two");
  EXPECT_EQ(ReadWholeFile(into / "Locked.jpg"), "locked");
  EXPECT_EQ(ReadWholeFile(into / "Mine.jpg"), "mine");
  EXPECT_EQ(inode("SAME.jpg"), sameBefore) << "a picture already in place is not written again";
  EXPECT_FALSE(fs::is_symlink(into / "Linked.jpg")) << "a link is replaced by the pack's file";
  EXPECT_EQ(ReadWholeFile(into / "Linked.jpg"), "linked");

  // The same over hundreds of files, whose renames run on several threads: each read-only one
  // told, in the pack's order, and every other one replaced.
  const fs::path many = dir / "many";
  fs::create_directories(many);
  const auto name = [](int i) { return "Player_" + std::to_string(i) + ".jpg"; };
  std::vector<std::string> locked, replaced;
  {
    ZipWriter writer(dir / "many.zip");
    for (int i = 0; i < 400; ++i) {
      SaveWholeFile(many / name(i), std::string_view("old"));
      writer.AddBytes(name(i), "new " + std::to_string(i));
      (i % 50 == 7 ? locked : replaced).push_back(name(i));
    }
    writer.Write();
  }
  for (const std::string& file : locked) fs::permissions(many / file, fs::perms::owner_write, fs::perm_options::remove);
  ZipReader manyReader(dir / "many.zip");
  const ZipReader::Extraction manyGot = manyReader.ExtractAll(many);
  for (const std::string& file : locked) fs::permissions(many / file, fs::perms::owner_write, fs::perm_options::add);
  EXPECT_EQ(manyGot.written, replaced);
  std::vector<std::string> failed;
  for (const ZipReader::Refusal& f : manyGot.failed) failed.push_back(f.name);
  EXPECT_EQ(failed, locked);
  for (int i = 0; i < 400; ++i)
    EXPECT_EQ(ReadWholeFile(many / name(i)), i % 50 == 7 ? "old" : "new " + std::to_string(i)) << name(i);
  EXPECT_FALSE(fs::exists(many / kPackStagingName));
}

// An unpack killed at any moment, into a folder that holds an earlier version of some of the pack's
// pictures and the pack's own bytes of others, leaves each picture of the folder old or new,
// whole, and nothing else in the folder but the staging folder the next unpack removes.
TEST(ZipReader, AnUnpackKilledAtAnyMomentLeavesEachFileOldOrNew) {
  constexpr int kPictures = 600;
  const fs::path dir = test::FreshFolder("zipkill");
  const fs::path into = dir / "into";
  const auto name = [](int i) { return "Player_" + std::to_string(i) + ".jpg"; };
  const auto oldBytes = [](int i) { return "old picture " + std::to_string(i); };
  const auto newBytes = [](int i) { return "the new picture " + std::to_string(i) + std::string(i % 97, '+'); };
  {
    ZipWriter writer(dir / "pack.zip");
    for (int i = 0; i < kPictures; ++i) writer.AddBytes(name(i), newBytes(i));
    writer.Write();
  }
  const auto fill = [&] {
    fs::remove_all(into);
    fs::create_directories(into);
    for (int i = 0; i < kPictures; i += 2) SaveWholeFile(into / name(i), oldBytes(i));
    // Some in place already, as an earlier install of the pack left them.
    for (int i = 1; i < kPictures; i += 6) SaveWholeFile(into / name(i), newBytes(i));
  };
  const auto unpack = [&] {
    ZipReader reader(dir / "pack.zip");
    return reader.ExtractAll(into).written.size() == static_cast<std::size_t>(kPictures);
  };
  const auto timed = [&] {
    fill();
    const auto t0 = std::chrono::steady_clock::now();
    EXPECT_TRUE(unpack());
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
  };
  const double micros = std::max({timed(), timed(), 1000.0});
  int oldOnes = 0, newOnes = 0;
  for (int round = 0; round < 12; ++round) {
    fill();
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) ::_exit(unpack() ? 0 : 1);
    ::usleep(static_cast<useconds_t>(micros * round / 10));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    for (const auto& e : fs::directory_iterator(into)) {
      const std::string file = e.path().filename().string();
      if (file == kPackStagingName) continue;
      const int i = std::atoi(file.c_str() + std::strlen("Player_"));
      ASSERT_EQ(file, name(i)) << "round " << round;
      const std::string bytes = ReadWholeFile(e.path());
      const bool isOld = i % 2 == 0 && bytes == oldBytes(i), isNew = bytes == newBytes(i);
      EXPECT_TRUE(isOld || isNew) << file << " holds \"" << bytes << "\", round " << round;
      oldOnes += isOld;
      newOnes += isNew;
    }
    for (int i = 0; i < kPictures; i += 2) EXPECT_TRUE(fs::exists(into / name(i))) << name(i) << ", round " << round;
    for (int i = 1; i < kPictures; i += 6)
      EXPECT_EQ(ReadWholeFile(into / name(i)), newBytes(i)) << name(i) << ", round " << round;
    // The next unpack puts the whole pack in place and removes the staging folder.
    EXPECT_TRUE(unpack());
    EXPECT_FALSE(fs::exists(into / kPackStagingName));
    for (int i = 0; i < kPictures; i += 97) EXPECT_EQ(ReadWholeFile(into / name(i)), newBytes(i));
    if (HasFailure()) return;
  }
  EXPECT_GT(oldOnes, 0);
  EXPECT_GT(newOnes, 0);
}

#endif
