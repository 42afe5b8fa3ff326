// The clock: UTC in whole seconds, and the local offset under time zones set for the test.
#include <gtest/gtest.h>
#include <time.h>

#include <cmath>
#include <cstdlib>

#include "support/Clock.h"
#include "support/Debug.h"
#include "support/RTime.h"

TEST(Clock, UTCNowHasWholeSeconds) {
  const TDateTime Now = RTime::UTCNow();
  const double Seconds = DateTime::Frac(Now) * 86400.0;
  EXPECT_NEAR(Seconds, std::round(Seconds), 1e-4);
  EXPECT_GT(Now, 45000);  // after 2023
}

TEST(Clock, LocalOffsetUnderTimeZones) {
  struct {
    const char* TZ;
    double WantHours;
  } const Cases[] = {{"UTC0", 0},
                     {"IST-5:30", 5.5},
                     {"EST5", -5},
                     {"XST5XDT,J1/0,J365/25", -4},  // daylight saving the whole year
                     {"CET-1CEST,J1/0,J365/25", 2}};
  const char* Old = std::getenv("TZ");
  const std::string Saved = Old ? Old : "";
  for (const auto& c : Cases) {
    setenv("TZ", c.TZ, 1);
    tzset();
    EXPECT_NEAR(RTime::LocalUTCOffset(), c.WantHours / 24.0, 1e-6) << c.TZ;
    EXPECT_NEAR(RTime::LocalNow() - RTime::UTCNow(), c.WantHours / 24.0, 2.0 / 86400) << c.TZ;
  }
  if (Old) {
    setenv("TZ", Saved.c_str(), 1);
  } else {
    unsetenv("TZ");
  }
  tzset();
}

TEST(DebugChannel, DiscardsUnlessASinkIsSet) {
  Debug::DebugWriteln("");  // no sink: nothing happens
  Debug::DebugWriteln(std::string(100000, 'x'));
  std::string Got;
  Debug::SetSink([&Got](const std::string& s) { Got += s; });
  Debug::DebugWriteln("line");
  Debug::Shutdown();
  Debug::DebugWriteln("after");
  EXPECT_EQ(Got, "line");
}

TEST(Clock, ZoneAbbreviationsAtTheirInstants) {
  // Each instant with the name its zone has then; a zone named only by its offset has none.
  const TDateTime Winter = DateTime::EncodeDateTime(2026, 1, 15, 12, 0, 0, 0);
  const TDateTime Summer = DateTime::EncodeDateTime(2026, 7, 15, 12, 0, 0, 0);
  struct {
    const char* TZ;
    const char *Winter, *Summer;
  } const Cases[] = {{"Europe/Oslo", "CET", "CEST"},
                     {"America/Anchorage", "AKST", "AKDT"},
                     {"Asia/Dubai", "", ""},
                     {"UTC0", "UTC", "UTC"}};
  const char* Old = std::getenv("TZ");
  const std::string Saved = Old ? Old : "";
  for (const auto& c : Cases) {
    setenv("TZ", c.TZ, 1);
    tzset();
    EXPECT_EQ(RTime::ZoneAbbreviationAt(Winter), c.Winter) << c.TZ;
    EXPECT_EQ(TSystemClock().ZoneAbbreviationAt(Summer), c.Summer) << c.TZ;
  }
  if (Old) {
    setenv("TZ", Saved.c_str(), 1);
  } else {
    unsetenv("TZ");
  }
  tzset();
  // The fixed clock of the tests: a name before a change and another after it.
  TFixedClock Fixed(Winter, 1);
  EXPECT_EQ(Fixed.ZoneAbbreviationAt(Winter), "");
  Fixed.SetAbbreviations("BST", "GMT");
  Fixed.SetChange(Summer, 0);
  EXPECT_EQ(Fixed.ZoneAbbreviationAt(Winter), "BST");
  EXPECT_EQ(Fixed.ZoneAbbreviationAt(Summer), "GMT");
}
