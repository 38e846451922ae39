/*
 * Reads named addresses from a text file into a WebPages value, first writing the file from
 * built-in text when it is absent. LoadWebPages falls back to that same text on a FileError, then
 * splits it into name and value lines. A value reaches its field only after IsWebAddress accepts
 * it; otherwise the field becomes empty.
 */
#include "app/WebPages.h"

#include <cctype>
#include <utility>

#include "data/Paths.h"
#include "data/RecordFile.h"

namespace zo {

namespace {

const char* kDefaults =
    "# Web pages the program opens. Only http and https addresses are opened.\n"
    "# An empty address leaves its command unavailable.\n"
    "Newsletter=\n"
    "PortForwarding=https://en.wikipedia.org/wiki/Port_forwarding\n"
    "AddressLookup=https://ifconfig.me/\n"
    "Service=\n"
    "Shop=\n"
    "Home=\n"
    "Glossary=https://en.wikipedia.org/wiki/Glossary_of_basketball_terms\n"
    "PlayerSearch=https://duckduckgo.com/?q=\n"
    "PhotoSearchHost=https://www.bing.com\n";

// Trims blanks, tabs and a carriage return left by a file edited elsewhere.
std::string TrimLine(std::string_view s) {
  std::size_t b = 0, e = s.size();
  while (b < e && (s[b] == ' ' || s[b] == '\t' || s[b] == '\r')) ++b;
  while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t' || s[e - 1] == '\r')) --e;
  return std::string(s.substr(b, e - b));
}

std::string Lower(std::string_view s) {
  std::string out(s);
  // The cast to unsigned char matters: tolower is undefined for a negative char.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

fs::path WebPagesPath() { return ProgramFolder() / "Basketball-WebPages.txt"; }

bool IsWebAddress(std::string_view a) {
  std::string low = Lower(a);
  std::size_t rest;
  if (low.rfind("https://", 0) == 0) rest = 8;
  else if (low.rfind("http://", 0) == 0) rest = 7;
  else return false;
  for (unsigned char c : a)
    if (c <= 32 || c == 127) return false;
  // A host must follow the scheme.
  return rest < a.size() && a[rest] != '/' && a[rest] != '?' && a[rest] != '#';
}

WebPages LoadWebPages() {
  WebPages pages;
  std::string text;
  try {
    fs::path path = WebPagesPath();
    std::error_code ec;
    if (!fs::exists(path, ec)) SaveWholeFile(path, std::string_view(kDefaults));
    text = ReadWholeFile(path, 64 * 1024);  // a few addresses; a swollen file is not read whole
  } catch (const FileError&) {
    text = kDefaults;
  }
  std::pair<const char*, std::string*> fields[] = {
      {"newsletter", &pages.NewsletterPage}, {"portforwarding", &pages.PortForwardingPage},
      {"addresslookup", &pages.AddressLookupPage}, {"service", &pages.ServicePage},
      {"shop", &pages.ShopPage}, {"home", &pages.HomePage}, {"glossary", &pages.GlossaryPage},
      {"playersearch", &pages.PlayerSearchPage}, {"photosearchhost", &pages.PhotoSearchHost},
  };
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string::npos) end = text.size();
    std::string line = TrimLine(std::string_view(text).substr(pos, end - pos));
    // Without a final newline, end is the text's size, so pos passes it and the loop ends.
    pos = end + 1;
    if (line.empty() || line[0] == '#') continue;
    std::size_t eq = line.find('=');
    if (eq == std::string::npos) continue;
    std::string name = Lower(TrimLine(std::string_view(line).substr(0, eq)));
    std::string value = TrimLine(std::string_view(line).substr(eq + 1));
    // The last line for a repeated name wins, even when its bad address empties the field. The
    // keys must be lower case to match.
    for (auto& [key, field] : fields)
      if (name == key) *field = IsWebAddress(value) ? value : std::string();
  }
  return pages;
}

}  // namespace zo
