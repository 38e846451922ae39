#pragma once
// Test environment: every test program runs with ZO_DATA_DIR pointing at a fresh
// temporary folder, removed when the program ends; the test mains give each test a fresh
// folder of its own under it.
#include <filesystem>

namespace zo::test {

// The temporary data root of the running test (of the program, outside a test).
std::filesystem::path TestDataRoot();

// A fresh, empty folder under the test data root (unique per call).
std::filesystem::path FreshFolder(const char* hint = "t");

// A fresh, empty folder under the program's temporary folder, kept until the program ends (a
// test's own folders are removed soon after it): for what is written once and copied into tests.
std::filesystem::path KeptFolder(const char* hint);

// A test's limit on waiting for the program (a shown game to reach a point, a window to close):
// a guard against a hang, not a timing check. Code built with the address sanitizer runs many
// times slower, a shown game most of all, so there the guard is that many times longer.
int WaitLimitMs(int ms);

// Sets up the temporary data root; called once by the test mains.
void SetUpTestDataRoot();
void TearDownTestDataRoot();

// From now on each test starts with ZO_DATA_DIR and TestDataRoot() at a new empty folder.
void GiveEachTestItsOwnDataRoot();

}  // namespace zo::test
