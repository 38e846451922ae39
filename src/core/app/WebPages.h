#pragma once
// The web pages the program offers to open (newsletter sign-up, router port forwarding, public
// address lookup, the maker's service, shop and home pages, the statistics glossary). They are
// settings, kept in a small text file of the program folder that the user may edit; only http
// and https addresses are ever opened.
#include <filesystem>
#include <string>
#include <string_view>

namespace zo {

struct WebPages {
  std::string NewsletterPage;
  std::string PortForwardingPage;
  std::string AddressLookupPage;
  std::string ServicePage;
  std::string ShopPage;
  std::string HomePage;
  // The statistics glossary the Leaders window links to; a file without the line keeps this.
  std::string GlossaryPage = "https://en.wikipedia.org/wiki/Glossary_of_basketball_terms";
  // The player card's web search: a results page ending in its query parameter, to which the
  // encoded query is appended; a file without the line keeps this.
  std::string PlayerSearchPage = "https://duckduckgo.com/?q=";
  // The photo window's image search: the host of a page "/search?q=" (a host of the user's
  // choice); a file without the line keeps this, an empty one disables the search.
  std::string PhotoSearchHost = "https://www.bing.com";
};

// The settings file: Basketball-WebPages.txt in the program folder.
std::filesystem::path WebPagesPath();

// Reads the file, writing it with the defaults first when it is missing. A line that is not
// "Name=address" or names no known page is passed over; an address that is not a web address
// is dropped (left empty). Never throws.
WebPages LoadWebPages();

// True for an absolute http or https address with a host and no blanks or control characters.
bool IsWebAddress(std::string_view address);

}  // namespace zo
