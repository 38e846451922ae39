// The desktop's own opener for a local file, as the program starts it: a file type with a
// program on the desktop is handed to the opener, and an opener that starts but then says it
// could not show the file counts as not shown (the caller then shows it itself).
#include <gtest/gtest.h>

#include <QApplication>
#include <QStandardPaths>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "data/Paths.h"
#include "support/TestEnv.h"
#include "ui/app/Desktop.h"

namespace zo::test {
namespace {

namespace fs = std::filesystem;

// Sets an environment variable for the life of the object.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name)) saved_ = old, had_ = true;
    ::setenv(name, value.c_str(), 1);
  }
  ~ScopedEnv() {
    if (had_) ::setenv(name_, saved_.c_str(), 1);
    else ::unsetenv(name_);
  }

 private:
  const char* name_;
  std::string saved_;
  bool had_ = false;
};

TEST(DesktopOpener, AnOpenerThatCannotShowTheFileIsNoShowing) {
  const fs::path root = FreshFolder("opener");
  // A desktop that has a program for text files, and an opener of our own making in front of
  // the system's: it writes down what it was given and exits as the case says.
  fs::create_directories(root / "data/applications");
  SaveWholeFile(root / "data/applications/viewer.desktop",
                "[Desktop Entry]\nType=Application\nName=Viewer\nExec=viewer %f\nMimeType=text/plain;\n");
  fs::create_directories(root / "bin");
  const fs::path report = root / "my report; $(x).txt";
  SaveWholeFile(report, "Standings\n");
  ScopedEnv data("XDG_DATA_HOME", (root / "data").string());
  ScopedEnv path("PATH", (root / "bin").string() + ":" + std::string(std::getenv("PATH") ? std::getenv("PATH") : ""));
  struct Case {
    const char* exit;
    bool shown;
  };
  for (const Case c : {Case{"0", true}, Case{"4", false}, Case{"3", false}}) {
    const fs::path given = root / "given.txt";
    fs::remove(given);
    const fs::path opener = root / "bin/xdg-open";
    SaveWholeFile(opener, "#!/bin/sh\nprintf '%s' \"$1\" > '" + given.string() + "'\nexit " + c.exit + "\n");
    fs::permissions(opener, fs::perms::owner_all);
    ui::Desktop desktop;
    EXPECT_EQ(desktop.OpenLocalFile(QString::fromStdString(report.string())), c.shown) << "exit " << c.exit;
    // The path reached the opener as one argument, as it is.
    std::ifstream in(given);
    std::string got((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(got, report.string()) << "exit " << c.exit;
  }
}

}  // namespace
}  // namespace zo::test
