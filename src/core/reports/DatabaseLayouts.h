#pragma once
// The player reports' layouts without the "Report Layout" window: the report list's entries,
// the listing of a report's columns, the nine category lists, and the editing of a report's
// name and columns with the lock that keeps the default reports as they are. Edits change the
// settings record in memory; the window saves it.
#include <string>
#include <vector>

namespace zo {

struct SettingsRecord;

inline constexpr int kLayoutColumnRows = 20;  // the window edits columns 1 to 20
inline constexpr const char* kDefaultReportsLocked = "You can't change default reports 1 thru 8";
inline constexpr const char* kRoadReportsLocked = "You can't change default reports 1 thru 10";

// One entry per report 1 to 100: the number, a blank, the 20-character name as stored.
std::vector<std::string> ReportLayoutEntries(const SettingsRecord& settings);

// `DisplayKeyReport`: the 20 rows of report `report`'s columns ("  1-Games Played"). A code
// above 300 is first set to 300 and one below 0 to 0; a category whose name begins with
// "Hidden" lists as an empty row and its code is set to 0 (in the settings).
std::vector<std::string> DisplayKeyReport(SettingsRecord& settings, int report);

enum class CategoryList { Main, PerGame, Per48, Home, Road, High, Shooting, Special, Ratings };
inline constexpr CategoryList kCategoryLists[] = {CategoryList::Main, CategoryList::PerGame, CategoryList::Per48,
                                                  CategoryList::Home, CategoryList::Road,    CategoryList::High,
                                                  CategoryList::Shooting, CategoryList::Special, CategoryList::Ratings};
// The list's label ("All Categories", "Per Game", ..., "Ratings").
const char* CategoryListLabel(CategoryList list);
// The category codes of a list, ascending; their long names are the list's entries.
std::vector<int> CategoryListCodes(CategoryList list);

// The window's editing state and commands. A command refused by the lock gives its message
// (and changes nothing); otherwise the message is empty.
class ReportLayoutEditor {
 public:
  // Activation: the report the database list shows (its number 1 to 100; another counts as 1).
  void Activate(int playerReportNumber);
  // `ReportList` position (0-based; below 0: report 1).
  void ChooseReport(int position);
  int report() const { return report_; }
  int selectedColumnRow() const { return selectedRow_; }
  // The name box shows the report's name without trailing blanks.
  std::string ReportName(const SettingsRecord& settings) const;
  // The name box left: the name cut to 20 characters or filled with blanks.
  void Rename(SettingsRecord& settings, const std::string& text) const;
  // A row of the column grid chosen (0-based).
  std::string ChooseColumnRow(int gridRow);
  // A category list's chosen entry (its long name).
  std::string ChooseCategory(SettingsRecord& settings, CategoryList list, const std::string& name) const;
  // "Delete Column".
  std::string DeleteColumn(SettingsRecord& settings) const;

 private:
  int report_ = 1;
  int selectedRow_ = 0;  // 1 to 20; 0 none. Kept when another report is chosen.
};

}  // namespace zo
