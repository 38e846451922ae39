/*
 * Checks which addresses count as web pages, and how the web pages file is created and read back.
 * The second test works on the file at WebPagesPath() itself, so it deletes it before starting and
 * again at the end.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/WebPages.h"
#include "data/Paths.h"

using namespace zo;

TEST(WebPages, OnlyHttpAndHttpsAddressesCount) {
  struct Case { const char* address; bool ok; };
  const Case cases[] = {
      {"https://example.org/page", true}, {"http://example.org", true},   {"HTTPS://Example.org", true},
      {"file:///etc/passwd", false},      {"javascript:alert(1)", false}, {"https://", false},
      {"https:///path", false},           {"https://a b.org", false},     {"ftp://example.org", false},
      {"example.org", false},             {"", false},                    {"https://x.org/\n", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsWebAddress(c.address), c.ok) << c.address;
}

TEST(WebPages, DefaultsAreWrittenOnceAndUserEditsAreRead) {
  // A file left by an earlier run would be read in place of the defaults.
  std::filesystem::remove(WebPagesPath());
  WebPages first = LoadWebPages();
  EXPECT_TRUE(std::filesystem::exists(WebPagesPath()));
  EXPECT_TRUE(IsWebAddress(first.PortForwardingPage));
  EXPECT_TRUE(IsWebAddress(first.AddressLookupPage));
  EXPECT_TRUE(first.NewsletterPage.empty());
  EXPECT_EQ(first.PhotoSearchHost, "https://www.bing.com");

  // Blanks around the equals sign are dropped, and a line without one or with an unknown key is
  // passed over.
  SaveWholeFile(WebPagesPath(), std::string_view("Newsletter = https://news.example.org/join\r\n"
                                                 "AddressLookup=file:///etc/passwd\r\n"
                                                 "no equals sign here\r\n"
                                                 "Unknown=https://x.example.org\r\n"));
  WebPages edited = LoadWebPages();
  EXPECT_EQ(edited.NewsletterPage, "https://news.example.org/join");
  EXPECT_EQ(edited.AddressLookupPage, "");  // refused, never opened
  // A missing line reads as empty here, not as the default.
  EXPECT_EQ(edited.PortForwardingPage, "");
  EXPECT_EQ(edited.PhotoSearchHost, "https://www.bing.com");  // a file without the line keeps it
  SaveWholeFile(WebPagesPath(), std::string_view("PhotoSearchHost=\n"));
  EXPECT_EQ(LoadWebPages().PhotoSearchHost, "");  // emptied: the photo search is off
  std::filesystem::remove(WebPagesPath());
}
