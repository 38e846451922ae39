#pragma once
// Points ZO_DATA_DIR at a fresh empty folder for the life of the object, so a test starts
// from a data root with nothing in it; the previous root comes back afterwards.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/TestEnv.h"

namespace zo::test {

class ScopedDataRoot {
 public:
  explicit ScopedDataRoot(const char* hint = "root") : root_(FreshFolder(hint)) {
    if (const char* old = std::getenv("ZO_DATA_DIR")) saved_ = old;
    ::setenv("ZO_DATA_DIR", root_.c_str(), 1);
  }
  ~ScopedDataRoot() { ::setenv("ZO_DATA_DIR", saved_.c_str(), 1); }
  ScopedDataRoot(const ScopedDataRoot&) = delete;
  ScopedDataRoot& operator=(const ScopedDataRoot&) = delete;

  const std::filesystem::path& Root() const { return root_; }

 private:
  std::filesystem::path root_;
  std::string saved_;
};

}  // namespace zo::test
