/*
 * Edits block 1 of the league's address book in memory and keeps a list of its used entries for
 * display. The rows and their entry numbers are two parallel vectors that are always rebuilt
 * together, while current_ holds an entry number, not a row, with 0 for none. A click turns a row
 * into an entry, and the edits then write to that entry.
 */
#include "league/AddressBookModel.h"

#include <exception>

#include "data/AddressBook.h"
#include "data/League.h"
#include "data/NumText.h"

namespace zo {

namespace {

std::size_t At(int i) { return static_cast<std::size_t>(i); }

// Blanks are trimmed before the length is measured, so 72 characters with two leading blanks keep
// all their text at a width of 70.
std::string Cut(std::string_view text, std::size_t width) {
  std::string t = Trim(text);
  if (t.size() > width) t.resize(width);
  return t;
}

}  // namespace

std::string AddressBookModel::Activate() {
  current_ = 0;
  std::string problem;
  try {
    LoadAddressBook(league_);
  } catch (const std::exception& e) {
    problem = e.what();
  }
  // Runs after a failed read as well, so the rows still match whatever the league holds in memory.
  BuildList();
  return problem;
}

std::string AddressBookModel::FolderLabel() const { return "League Folder:" + league_.LeagueFolder; }

std::string AddressBookModel::LeagueName() const { return RTrim(league_.AddressBook[1].LeagueName); }

void AddressBookModel::BuildList() {
  rows_.clear();
  entries_.clear();
  const AddressBookRecord& book = league_.AddressBook[1];
  for (int k = 1; k <= kAddressBookMembers; ++k) {
    // Unused entries leave no gap in the rows: with entries 1 and 3 in use, row 1 stands for entry
    // 3.
    if (book.InUse[At(k)] != 1) continue;
    rows_.push_back(RTrim(book.Names[At(k)]));
    entries_.push_back(k);
  }
}

AddressBookMember AddressBookModel::Display() {
  AddressBookMember m;
  if (current_ < 1 || current_ > kAddressBookMembers) return m;
  AddressBookRecord& book = league_.AddressBook[1];
  m.shown = true;
  m.name = Trim(book.Names[At(current_)]);
  m.email = Trim(book.Emails[At(current_)]);
  // This writes to the book, not just to the copy shown, so the corrected flag goes to the file
  // with the next Save.
  if (book.Statistician[At(current_)] > 1) book.Statistician[At(current_)] = 0;
  m.statistician = book.Statistician[At(current_)] == 1;
  m.autoReports = book.AutoReports[At(current_)] == 1;
  return m;
}

void AddressBookModel::ClickRow(int row) {
  // A row outside the list leaves the current member as it was.
  if (row < 0 || row >= static_cast<int>(entries_.size())) return;
  current_ = entries_[At(row)];
}

std::string AddressBookModel::AddMember() {
  AddressBookRecord& book = league_.AddressBook[1];
  int free = 0;
  for (int k = 1; k <= kAddressBookMembers && free == 0; ++k)
    if (book.InUse[At(k)] == 0) free = k;
  // Returns before anything is changed, so the current member survives a full book.
  if (free == 0) return std::string(kAddressBookFull);
  current_ = free;
  book.InUse[At(free)] = 1;
  book.Names[At(free)] = "Noname";
  book.Emails[At(free)].clear();
  book.AutoReports[At(free)] = 0;
  BuildList();
  return {};
}

std::string AddressBookModel::DeleteMember() {
  if (current_ < 1 || current_ > kAddressBookMembers) return std::string(kHighlightMemberToDelete);
  AddressBookRecord& book = league_.AddressBook[1];
  book.InUse[At(current_)] = 0;
  book.AutoReports[At(current_)] = 0;
  book.Statistician[At(current_)] = 0;
  book.Names[At(current_)].clear();
  book.Emails[At(current_)].clear();
  // current_ stays on the cleared entry, which Display then shows with empty boxes.
  BuildList();
  return {};
}

void AddressBookModel::LeaveName(std::string_view text) {
  if (current_ >= 1 && current_ <= kAddressBookMembers)
    league_.AddressBook[1].Names[At(current_)] = Cut(text, kMemberTextLength);
  // The rows hold copies of the names, so they must be rebuilt to show the edit.
  BuildList();
}

void AddressBookModel::LeaveEmail(std::string_view text) {
  if (current_ >= 1 && current_ <= kAddressBookMembers)
    league_.AddressBook[1].Emails[At(current_)] = Cut(text, kMemberTextLength);
  BuildList();
}

void AddressBookModel::SetAutoReports(bool on) {
  if (current_ >= 1 && current_ <= kAddressBookMembers) league_.AddressBook[1].AutoReports[At(current_)] = on ? 1 : 0;
}

void AddressBookModel::SetStatistician(bool on) {
  if (current_ >= 1 && current_ <= kAddressBookMembers) league_.AddressBook[1].Statistician[At(current_)] = on ? 1 : 0;
}

void AddressBookModel::Save(std::string_view leagueName) {
  // Only trailing blanks go; leading ones count towards the 40.
  std::string name = RTrim(leagueName);
  if (name.size() > kLeagueNameLength) name.resize(kLeagueNameLength);
  // Set before the write, so the new name stays in memory even if the save throws.
  league_.AddressBook[1].LeagueName = name;
  SaveAddressBook(league_);
}

}  // namespace zo
