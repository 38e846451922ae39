/*
 * Loads and saves the league's address book as record 1 of its file; loading resets the book
 * first, so no entries of an earlier league linger.
 */
#include "data/AddressBook.h"

#include "data/League.h"
#include "data/LeagueFolderFile.h"
#include "data/RecordFile.h"

namespace zo {

void LoadAddressBook(League& league) {
  RecordFile file(LeagueFolderFile(league.LeagueFolder, kAddressBookFile), kAddressBookRecordLength);
  league.AddressBook = AddressBookBlocks{};
  file.Read(1, league.AddressBook);
}

void SaveAddressBook(const League& league) {
  RecordFile file(LeagueFolderFile(league.LeagueFolder, kAddressBookFile), kAddressBookRecordLength);
  file.Write(1, league.AddressBook);
}

}  // namespace zo
