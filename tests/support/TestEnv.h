#pragma once
// Test environment: every test program runs with ZO_DATA_DIR pointing at a fresh
// temporary folder, removed when the program ends.
#include <filesystem>

namespace zo::test {

// The temporary data root of this test program.
std::filesystem::path TestDataRoot();

// A fresh, empty folder under the test data root (unique per call).
std::filesystem::path FreshFolder(const char* hint = "t");

// Sets up the temporary data root; called once by the test mains.
void SetUpTestDataRoot();
void TearDownTestDataRoot();

}  // namespace zo::test
