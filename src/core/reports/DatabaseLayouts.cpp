/*
 * Lists and edits the player report layouts held in a SettingsRecord. The free functions turn
 * stored names, column codes and category ranges into text or code lists, while ReportLayoutEditor
 * remembers a report and a column row between calls and writes edits straight into the record it
 * is given. A row must be chosen before a category can land anywhere. A column edit ends by
 * running DisplayKeyReport, which also tidies the stored codes.
 */
#include "reports/DatabaseLayouts.h"

#include <cstddef>

#include "data/NumText.h"
#include "data/SettingsRecord.h"
#include "data/StatCategories.h"

namespace zo {

namespace {

constexpr int kReports = 100;

bool ValidReport(int report) { return report >= 1 && report <= kReports; }

// The limit depends on the list: for report 9 a Road category is refused while a PerGame one is
// accepted. ChooseColumnRow and DeleteColumn compare with 8 themselves.
bool LockedFor(CategoryList list, int report) { return report <= (list == CategoryList::Road ? 10 : 8); }

}  // namespace

std::vector<std::string> ReportLayoutEntries(const SettingsRecord& settings) {
  std::vector<std::string> entries;
  for (int r = 1; r <= kReports; ++r)
    entries.push_back(std::to_string(r) + " " + FixedText(settings.PlayerReportNames[static_cast<std::size_t>(r)], 20));
  return entries;
}

std::vector<std::string> DisplayKeyReport(SettingsRecord& settings, int report) {
  std::vector<std::string> rows;
  if (!ValidReport(report)) return rows;
  for (int k = 1; k <= kLayoutColumnRows; ++k) {
    // A reference into the settings, so the limits and the reset below change the stored layout as
    // well as the listing.
    std::int16_t& code = settings.PlayerReportColumn(report, k);
    if (code > 300) code = 300;
    if (code < 0) code = 0;
    const std::string& name = StatCategoryName(code);
    if (name.starts_with("Hidden")) {
      // The empty row still takes its place, so entry k - 1 of the result stays column k.
      rows.emplace_back();
      code = 0;
      continue;
    }
    // The number is padded to three places: 7 gives "  7-" and 12 gives " 12-". Code 0 leaves
    // nothing after the dash.
    rows.push_back(Right("   " + std::to_string(k), 3) + "-" + (code == 0 ? std::string() : name));
  }
  return rows;
}

const char* CategoryListLabel(CategoryList list) {
  switch (list) {
    case CategoryList::Main: return "All Categories";
    case CategoryList::PerGame: return "Per Game";
    case CategoryList::Per48: return "Per 48 Minutes";
    case CategoryList::Home: return "At Home";
    case CategoryList::Road: return "On Road";
    case CategoryList::High: return "High Games";
    case CategoryList::Shooting: return "Shooting";
    case CategoryList::Special: return "Special Stats";
    case CategoryList::Ratings: return "Ratings";
  }
  return "";
}

std::vector<int> CategoryListCodes(CategoryList list) {
  std::vector<int> codes;
  auto add = [&](int first, int last, auto test) {
    for (int code = first; code <= last; ++code) {
      // Trailing blanks go first, since a padded name would fail the suffix tests below.
      const std::string name = RTrim(StatCategoryName(code));
      if (!Trim(name).empty() && test(name)) codes.push_back(code);
    }
  };
  auto any = [](const std::string&) { return true; };
  auto endsWith = [](const char* tail) { return [tail](const std::string& n) { return n.ends_with(tail); }; };
  switch (list) {
    // This range takes in those of Shooting, Special and Ratings, so one code can appear in
    // several lists.
    case CategoryList::Main: add(1, 299, any); break;
    case CategoryList::Shooting: add(140, 159, any); break;
    case CategoryList::Special: add(250, 275, any); break;
    case CategoryList::Ratings: add(200, 213, any); break;
    case CategoryList::PerGame: add(1, 300, endsWith("/Game")); break;
    case CategoryList::Per48:
      add(1, 300, [](const std::string& n) { return n.ends_with("/48") && !n.starts_with("Minutes"); });
      break;
    case CategoryList::Home: add(1, 300, endsWith("/Home")); break;
    case CategoryList::Road: add(1, 300, endsWith("/Road")); break;
    case CategoryList::High: add(1, 300, endsWith("/High")); break;
  }
  return codes;
}

void ReportLayoutEditor::Activate(int playerReportNumber) { report_ = ValidReport(playerReportNumber) ? playerReportNumber : 1; }

void ReportLayoutEditor::ChooseReport(int position) { report_ = position >= 0 && position < kReports ? position + 1 : 1; }

std::string ReportLayoutEditor::ReportName(const SettingsRecord& settings) const {
  return RTrim(settings.PlayerReportNames[static_cast<std::size_t>(report_)]);
}

void ReportLayoutEditor::Rename(SettingsRecord& settings, const std::string& text) const {
  settings.PlayerReportNames[static_cast<std::size_t>(report_)] = FixedText(text, 20);
}

std::string ReportLayoutEditor::ChooseColumnRow(int gridRow) {
  if (report_ <= 8) return kDefaultReportsLocked;
  // A row outside the grid keeps the earlier selection and still returns the empty message.
  if (gridRow >= 0 && gridRow < kLayoutColumnRows) selectedRow_ = gridRow + 1;
  return {};
}

std::string ReportLayoutEditor::ChooseCategory(SettingsRecord& settings, CategoryList list, const std::string& name) const {
  if (LockedFor(list, report_)) return list == CategoryList::Road ? kRoadReportsLocked : kDefaultReportsLocked;
  if (selectedRow_ == 0) return {};
  const int last = list == CategoryList::Special || list == CategoryList::Ratings ? 299 : 300;
  // The loop runs on after a match, so the highest code wins if two share a name; with no match
  // the column keeps its code.
  for (int code = 1; code <= last; ++code)
    if (StatCategoryName(code) == name) settings.PlayerReportColumn(report_, selectedRow_) = static_cast<std::int16_t>(code);
  // Called for its effect on the settings; the rows are dropped. A code just stored whose name
  // begins with "Hidden" goes back to 0 here.
  DisplayKeyReport(settings, report_);
  return {};
}

std::string ReportLayoutEditor::DeleteColumn(SettingsRecord& settings) const {
  if (report_ <= 8) return kDefaultReportsLocked;
  if (selectedRow_ >= 1) {
    settings.PlayerReportColumn(report_, selectedRow_) = 0;
    DisplayKeyReport(settings, report_);
  }
  return {};
}

}  // namespace zo
