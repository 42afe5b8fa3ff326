// Reading SWPC's space-weather messages: each kind's fields from a feed in SWPC's form, the
// watch days across the new year, the line ends SWPC mixes, and bodies that are not the product.
#include <gtest/gtest.h>

#include <cmath>

#include "geomag/space/SpaceEvents.h"
#include "geomag/space/SpaceMessages.h"
#include "tests/common/TestUtil.h"

using namespace Geomag;

namespace {

const std::string Fx = std::string(AUROSCOPE_FIXTURES) + "/messages/";

TDateTime At(int Y, int Mo, int D, int H = 0, int Mi = 0) {
  return DateTime::EncodeDateTime(Y, Mo, D, H, Mi, 0, 0);
}

bool Near(std::optional<TDateTime> a, TDateTime b) {
  return a.has_value() && std::fabs(*a - b) < 0.5 / 86400;
}

}  // namespace

TEST(SpaceMessages, EachMessageOfAFeedReadByItsCode) {
  const TMessagesRead r = LoadMessages(Fx + "storm.json");
  ASSERT_EQ(r.Reason, "");
  ASSERT_TRUE(r.Stored);
  using K = TMessageKind;
  using F = TMessageFamily;
  const struct {
    const char* Code;
    F Family;
    K Kind;
    int Serial;
    TScale Scale;
    int Level;
    bool InLifecycle;
    std::optional<int> Latitude;
  } Want[] = {
      {"WATA30", F::Watch, K::CancelWatch, 291, TScale::G, 2, true, 55},
      {"ALTEF3", F::Other, K::ContinuedAlert, 3512, TScale::None, 0, false, std::nullopt},
      {"ALTK05", F::Alert, K::Alert, 1500, TScale::K, 5, true, 60},
      {"WARK05", F::Warning, K::ExtendedWarning, 2211, TScale::K, 5, true, 60},
      {"WARK05", F::Warning, K::Warning, 2210, TScale::K, 5, true, 60},
      {"WARK04", F::Warning, K::Warning, 4100, TScale::K, 4, true, 65},
      {"WATA30", F::Watch, K::Watch, 290, TScale::G, 2, true, 55},
      {"WATA20", F::Watch, K::Watch, 1150, TScale::G, 1, true, 60},
  };
  ASSERT_EQ(r.Messages.size(), std::size(Want));
  for (size_t i = 0; i < std::size(Want); ++i) {
    const TSpaceMessage& m = r.Messages[i];
    SCOPED_TRACE(m.Code + " " + std::to_string(m.Serial));
    EXPECT_EQ(m.Code, Want[i].Code);
    EXPECT_EQ(m.Family, Want[i].Family);
    EXPECT_EQ(m.Kind, Want[i].Kind);
    EXPECT_EQ(m.Serial, Want[i].Serial);
    EXPECT_EQ(m.Scale, Want[i].Scale);
    EXPECT_EQ(m.Level, Want[i].Level);
    EXPECT_EQ(m.InLifecycle, Want[i].InLifecycle);
    EXPECT_EQ(m.ImpactLatitude, Want[i].Latitude);
  }
  const auto& Cancel = r.Messages[0];
  EXPECT_EQ(Cancel.CancelsSerial, 290);
  EXPECT_TRUE(Near(Cancel.IssueTime, At(2026, 4, 26, 16, 20)));
  // Its "Cancelled Level Predicted:" block ("Bellow G1") is no prediction.
  EXPECT_TRUE(Cancel.Days.empty());
  EXPECT_EQ(Cancel.ProductId, "A30F");

  const auto& Alert = r.Messages[2];
  EXPECT_TRUE(Near(Alert.ThresholdTime, At(2026, 4, 26, 4, 9)));
  EXPECT_EQ(Alert.Headline, "Geomagnetic K-index of 5");

  const auto& Extension = r.Messages[3];
  EXPECT_EQ(Extension.ExtendsSerial, 2210);
  EXPECT_TRUE(Near(Extension.ValidFrom, At(2026, 4, 25, 18, 30)));
  EXPECT_TRUE(Near(Extension.ValidTo, At(2026, 4, 26, 15, 0)));  // "Now Valid Until:"
  EXPECT_TRUE(Near(r.Messages[4].ValidTo, At(2026, 4, 26, 3, 0)));

  const auto& Watch = r.Messages[6];
  EXPECT_EQ(Watch.Headline, "Geomagnetic Storm Category G2 Predicted");
  ASSERT_EQ(Watch.Days.size(), 3u);
  EXPECT_EQ(Watch.Days[0].Day, At(2026, 4, 25));
  EXPECT_EQ(Watch.Days[0].G, 2);
  EXPECT_EQ(Watch.Days[1].G, 1);
  EXPECT_EQ(Watch.Days[2].Day, At(2026, 4, 27));
  EXPECT_EQ(Watch.Days[2].G, 0);  // "None (Below G1)"
  EXPECT_TRUE(Near(Watch.IssueTime, At(2026, 4, 24, 23, 50)));
  // The text stays as sent, line ends and all.
  EXPECT_EQ(Watch.Text.rfind("Space Weather Message Code: WATA30\r\nSerial Number: 290\r\n", 0),
            0u);
  EXPECT_NE(r.Messages[7].Text.find("Predicted \nHighest"), std::string::npos);
}

TEST(SpaceMessages, AWatchIssuedInDecemberRunsIntoJanuary) {
  const TMessagesRead r = LoadMessages(Fx + "year-end.json");
  ASSERT_EQ(r.Reason, "");
  ASSERT_EQ(r.Messages.size(), 1u);
  const auto& Days = r.Messages[0].Days;
  ASSERT_EQ(Days.size(), 3u);
  EXPECT_EQ(Days[0].Day, At(2026, 12, 31));
  EXPECT_EQ(Days[1].Day, At(2027, 1, 1));
  EXPECT_EQ(Days[1].G, 2);
  EXPECT_EQ(Days[2].Day, At(2027, 1, 2));
}

TEST(SpaceMessages, AWatchCountsAtMostThreeDaysAfterItsIssueDay) {
  const std::string Head =
      "Space Weather Message Code: WATA20\r\nSerial Number: 1061\r\n"
      "Issue Time: 2026 Oct 07 1204 UTC\r\n\r\nWATCH: Geomagnetic Storm Category G1 "
      "Predicted\r\n\r\n"
      "Highest Storm Level Predicted by Day:\r\n";
  const struct {
    const char* Name;
    std::string Days;
    size_t Kept;
    int Level;
    double LastStormDay;  // the watch's end: its last storm day kept, and one day
  } Cases[] = {
      {"SWPC's three days",
       "Oct 07:  None (Below G1)   Oct 08:  G1 (Minor)   Oct 09:  None (Below G1)", 3, 1,
       At(2026, 10, 9)},
      {"the third day after the issue", "Oct 08:  None (Below G1)   Oct 10:  G2 (Moderate)", 2, 2,
       At(2026, 10, 11)},
      // A watch that names half a year would stand until April.
      {"days far ahead are cut",
       "Oct 08:  G1 (Minor)   Nov 30:  G3 (Strong)   Mar 25:  G1 (Minor)   Apr 01:  G1 (Minor)", 1,
       1, At(2026, 10, 9)},
      {"a day before the issue", "Oct 06:  G4 (Severe)   Oct 07:  G1 (Minor)", 1, 1,
       At(2026, 10, 8)},
      {"only days beyond: no watch", "Oct 11:  G1 (Minor)   Dec 24:  G2 (Moderate)", 0, 0, 0},
  };
  for (const auto& c : Cases) {
    const TSpaceMessage m = ReadMessage(Head + c.Days + "\r\n");
    EXPECT_EQ(m.Days.size(), c.Kept) << c.Name;
    EXPECT_EQ(m.InLifecycle, c.Kept > 0) << c.Name;
    const auto Events = SpaceEvents({m}, At(2026, 10, 7, 13));
    ASSERT_EQ(Events.size(), c.Kept > 0 ? 1u : 0u) << c.Name;
    if (c.Kept > 0) {
      EXPECT_EQ(m.Level, c.Level) << c.Name;
      EXPECT_EQ(Events[0].ValidTo, c.LastStormDay) << c.Name;
    }
  }
}

TEST(SpaceMessages, AnyLineEndsReadAlike) {
  // SWPC ends the header's lines with CR LF and the body's with LF; plain CR is read too.
  const char* const Lines[] = {"Space Weather Message Code: WARK05",
                               "Serial Number: 2210",
                               "Issue Time: 2026 Apr 25 1830 UTC",
                               "",
                               "WARNING: Geomagnetic K-index of 5 expected",
                               "Valid From: 2026 Apr 25 1830 UTC",
                               "Valid To: 2026 Apr 26 0300 UTC",
                               "Warning Condition: Onset"};
  const struct {
    const char* Name;
    const char* Header;
    const char* Body;
  } Ends[] = {{"SWPC's mix", "\r\n", "\n"},
              {"CR LF", "\r\n", "\r\n"},
              {"LF", "\n", "\n"},
              {"CR", "\r", "\r"},
              {"LF then CR LF", "\n", "\r\n"}};
  for (const auto& e : Ends) {
    std::string Text;
    for (size_t i = 0; i < std::size(Lines); ++i)
      Text += Lines[i] + std::string(i < 4 ? e.Header : e.Body);
    const TSpaceMessage m = ReadMessage(Text);
    SCOPED_TRACE(e.Name);
    EXPECT_EQ(m.Code, "WARK05");
    EXPECT_EQ(m.Serial, 2210);
    EXPECT_EQ(m.Kind, TMessageKind::Warning);
    EXPECT_TRUE(Near(m.IssueTime, At(2026, 4, 25, 18, 30)));
    EXPECT_TRUE(Near(m.ValidFrom, At(2026, 4, 25, 18, 30)));
    EXPECT_TRUE(Near(m.ValidTo, At(2026, 4, 26, 3, 0)));
    EXPECT_TRUE(m.InLifecycle);
    EXPECT_EQ(m.Text, Text);
  }
}

TEST(SpaceMessages, AMessageWithoutWhatItsLifecycleNeedsIsKeptOutOfIt) {
  const std::string Head = "Space Weather Message Code: WARK05\r\nSerial Number: 7\r\n";
  const struct {
    const char* Name;
    std::string Text;
    std::optional<TDateTime> RecordTime;
    bool InLifecycle;
  } Cases[] = {
      {"issue time from the record", Head + "WARNING: K5\nValid To: 2026 Apr 26 0300 UTC",
       At(2026, 4, 25, 18, 30), true},
      {"no issue time at all", Head + "WARNING: K5\nValid To: 2026 Apr 26 0300 UTC", {}, false},
      {"a warning without its end",
       Head + "Issue Time: 2026 Apr 25 1830 UTC\nWARNING: K5",
       {},
       false},
      {"a headline of another family",
       Head + "Issue Time: 2026 Apr 25 1830 UTC\nWATCH: G1",
       {},
       false},
      {"a cancellation without its serial",
       Head + "Issue Time: 2026 Apr 25 1830 UTC\nCANCEL WARNING: K5",
       {},
       false},
      {"no serial",
       "Space Weather Message Code: ALTK06\nIssue Time: 2026 Apr 25 1830 UTC\n"
       "ALERT: Geomagnetic K-index of 6",
       {},
       false},
  };
  for (const auto& c : Cases) {
    EXPECT_EQ(ReadMessage(c.Text, "K05W", c.RecordTime).InLifecycle, c.InLifecycle) << c.Name;
  }
}

TEST(SpaceMessages, BodiesThatAreNotTheProductAreUnreadableWithTheirReason) {
  const std::string Feed = TestUtil::ReadFile(Fx + "storm.json");
  const std::string Deep = std::string(100000, '[') + std::string(100000, ']');
  std::string DeepMember = R"([{"message": "Space Weather Message Code: ALTK05", "x": )";
  for (int i = 0; i < 100000; ++i) DeepMember += R"({"a": )";
  DeepMember += "1" + std::string(100000, '}') + "}]";
  const struct {
    const char* Name;
    std::string Bytes;
    const char* Reason;
  } Cases[] = {
      {"nothing", "", "empty"},
      {"blank lines", " \r\n\n", "empty"},
      {"an error page", "<!DOCTYPE html><html><body>503</body></html>", "an HTML page, not JSON"},
      {"cut off", Feed.substr(0, Feed.size() / 2), "truncated JSON"},
      {"plain text", "Service Unavailable", "not JSON"},
      {"one object", R"({"message": "Space Weather Message Code: ALTK05"})", "unexpected shape"},
      {"numbers", "[1, 2]", "unexpected shape"},
      {"another product", R"([{"time_tag": "2026-04-26T03:00:00", "kp": 5.33}])",
       "unexpected shape"},
      {"deep nesting", Deep, "unexpected shape"},
      {"deep and cut off", std::string(100000, '['), "unexpected shape"},
      {"deep inside a message's record", DeepMember, "unexpected shape"},
      {"messages without a code", R"([{"message": "hello"}])", "no readable values"},
      {"no messages today", "[]", ""},
      {"brackets inside a message",
       R"([{"message": "Space Weather Message Code: ALTK05\n[[[[[[ \"[[[[[[\" {{{{{{"}])", ""},
  };
  for (const auto& c : Cases) {
    const TMessagesRead r = ReadMessages(c.Bytes);
    EXPECT_EQ(r.Reason, c.Reason) << c.Name;
    EXPECT_EQ(CheckMessages(c.Bytes), c.Reason) << c.Name;
    if (!r.Reason.empty()) {
      EXPECT_TRUE(r.Messages.empty()) << c.Name;
    }
  }
  EXPECT_EQ(ReadMessages("<html>").Why.Code, TReasonCode::HtmlPage);
}

TEST(SpaceMessages, AMissingStoredFileIsNotStored) {
  const TMessagesRead r = LoadMessages(Fx + "absent.json");
  EXPECT_FALSE(r.Stored);
  EXPECT_EQ(r.Reason, "file not found");
}

TEST(SpaceMessages, IdsReadBackFromTheirText) {
  TMessageId Id;
  ASSERT_TRUE(ParseMessageId(TMessageId{"WARK05", 1682}.Text(), Id));
  EXPECT_EQ(Id, (TMessageId{"WARK05", 1682}));
  for (const char* Bad : {"", "WARK05", "/1682", "WARK05/", "WARK05/x", "WARK 05/1", "WARK05/-1"})
    EXPECT_FALSE(ParseMessageId(Bad, Id)) << Bad;
}
