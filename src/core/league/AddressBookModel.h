#pragma once
// What the league address book window shows and does: the members of block 1 of the league's
// address book in entry order, the member being edited, and the edits, which stay in memory
// until Save writes the file.
#include <string>
#include <string_view>
#include <vector>

namespace zo {

struct League;

inline constexpr std::string_view kAddressBookFull = "The league address book is full!";
inline constexpr std::string_view kHighlightMemberToDelete = "You must highlight a member to delete!";
inline constexpr std::size_t kMemberTextLength = 70;
inline constexpr std::size_t kLeagueNameLength = 40;

struct AddressBookMember {
  bool shown = false;  // a current entry: the boxes show it
  std::string name, email;
  bool autoReports = false, statistician = false;
};

class AddressBookModel {
 public:
  explicit AddressBookModel(League& league) : league_(league) {}

  // Activation: no current entry, the book read again from the file (unsaved edits go), the
  // list built. Returns why the file could not be read, or empty.
  std::string Activate();

  std::string FolderLabel() const;  // "League Folder:" and the league folder
  std::string LeagueName() const;   // without trailing blanks
  // The list rows (names without trailing blanks) and the entry of each row.
  const std::vector<std::string>& Rows() const { return rows_; }
  const std::vector<int>& RowEntries() const { return entries_; }
  int Current() const { return current_; }

  // The current member as the boxes show it; a statistician flag above 1 becomes 0 here.
  AddressBookMember Display();
  void ClickRow(int row);
  // "&Add Member": the lowest free entry becomes "Noname"; empty, or the full-book message.
  std::string AddMember();
  // "&Delete Member": the current entry cleared; empty, or the message when there is none.
  std::string DeleteMember();
  // Leaving the name or address box: trimmed and cut to 70 when there is a current entry;
  // the list is built again in any case.
  void LeaveName(std::string_view text);
  void LeaveEmail(std::string_view text);
  void SetAutoReports(bool on);
  void SetStatistician(bool on);
  // "&Save Changes": the league name (cut to 40) and the book written. Throws FileError.
  void Save(std::string_view leagueName);

 private:
  void BuildList();

  League& league_;
  int current_ = 0;
  std::vector<std::string> rows_;
  std::vector<int> entries_;
};

}  // namespace zo
