#pragma once
// The league's address book: the league's name and up to 50 members with an e-mail address,
// one flag for automatic game reports and one for the league statistician.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace zo {

struct League;

inline constexpr std::size_t kAddressBookRecordLength = 30000;
inline constexpr const char* kAddressBookFile = "ZOADDRESSBOOK";
inline constexpr int kAddressBookMembers = 50;

// One block, 7334 bytes on file. Members 1..50 (entry 0 unused but stored).
struct AddressBookRecord {
  std::array<std::uint8_t, 51> InUse{};
  std::array<std::string, 51> Names{};
  std::array<std::string, 51> Emails{};
  std::array<std::uint8_t, 51> AutoReports{};
  std::array<std::uint8_t, 51> Statistician{};
  std::uint8_t Reserved = 0;
  std::string LeagueName;

  template <class IO>
  void Fields(IO& io) {
    io("InUse", InUse);
    io.text("Names", Names, 70);
    io.text("Emails", Emails, 70);
    io("AutoReports", AutoReports);
    io("Statistician", Statistician);
    io("Reserved", Reserved);
    io.text("LeagueName", LeagueName, 40);
  }
};

// Record 1 of ZOADDRESSBOOK: blocks 0 and 1 back to back (block 1 is the league's book).
struct AddressBookBlocks {
  std::array<AddressBookRecord, 2> Blocks{};
  AddressBookRecord& operator[](std::size_t i) { return Blocks[i]; }
  const AddressBookRecord& operator[](std::size_t i) const { return Blocks[i]; }
  template <class IO>
  void Fields(IO& io) {
    io("Blocks", Blocks);
  }
};

// Reads record 1 into both blocks of `AddressBook`; a missing file gives an empty book.
// Throws FileError on failure.
void LoadAddressBook(League& league);
// Writes both blocks as record 1 in place. Throws FileError on failure.
void SaveAddressBook(const League& league);

}  // namespace zo
