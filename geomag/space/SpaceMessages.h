// SWPC's space-weather messages (the product "alerts.json": an array of objects with
// "product_id", "issue_datetime" and "message"). Each message is read by its "Space Weather
// Message Code:" line, never by its product_id. Geomagnetic storm watches (WATA20, WATA30,
// WATA50, WATA99), K-index warnings (WARK04..WARK09) and K-index alerts (ALTK04..ALTK09) take
// part in the lifecycle (geomag/space/SpaceEvents.h); every other code is kept as "other". A
// message's text is kept as plain data, to be shown whole on request; nothing in it is ever run.
#pragma once

#include <compare>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "geomag/kp/Reason.h"
#include "support/DateTime.h"

namespace Geomag {

// Where the product lives on the HTTP host, a name for its stored copy in the data folder, and
// the largest body worth reading (the product holds a few days of messages, some 50 KiB).
inline constexpr const char* MessagesUrlPath = "/products/alerts.json";
inline constexpr const char* MessagesFileName = "NowMessages.json";
inline constexpr size_t MessagesByteCap = 1024u << 10;

// The most days after its issue day that a watch names.
inline constexpr int WatchDaysAfterIssue = 3;

// What a message's code makes it.
enum class TMessageFamily { Other, Watch, Warning, Alert };

// The message's headline, by the words before its first colon.
enum class TMessageKind {
  Unknown,          // no headline found
  Watch,            // "WATCH:"
  Warning,          // "WARNING:"
  ExtendedWarning,  // "EXTENDED WARNING:"
  Alert,            // "ALERT:"
  ContinuedAlert,   // "CONTINUED ALERT:"
  CancelWatch,      // "CANCEL WATCH:"
  CancelWarning,    // "CANCEL WARNING:"
  CancelAlert,      // "CANCEL ALERT:"
  Summary,          // "SUMMARY:"
};

// The scale a level is on: G for watches (Level 1..5, where WATA99, "G4 or greater", gives 4
// unless a day names G5), K for warnings and alerts (Level is the K-index 4..9). None with
// Level 0 for other codes.
enum class TScale { None, G, K };

// A message's identity. SWPC counts serial numbers per code, so a serial alone is ambiguous.
struct TMessageId {
  std::string Code;
  int Serial = 0;
  auto operator<=>(const TMessageId&) const = default;
  // "WARK05/1682", the form ParseMessageId reads back (for keeping a set in a settings file).
  std::string Text() const;
};
// Reads "CODE/SERIAL" as written by Text; false (Out untouched) for anything else.
bool ParseMessageId(const std::string& Text, TMessageId& Out);

// One day of a watch: its UTC midnight and the storm level predicted for it (0 for "None").
struct TWatchDay {
  TDateTime Day = 0;
  int G = 0;
};

// One message as read. A field the text lacks keeps its empty value.
struct TSpaceMessage {
  std::string ProductId;  // as sent; not used for reading
  std::string Code;       // "WARK05"; "" when the code line is missing
  TMessageFamily Family = TMessageFamily::Other;
  TMessageKind Kind = TMessageKind::Unknown;
  std::string Headline;  // the headline after its kind: "Geomagnetic K-index of 5 expected"
  int Serial = 0;        // 0 when missing
  std::optional<TDateTime> IssueTime;  // "Issue Time:", else the record's "issue_datetime"
  TScale Scale = TScale::None;
  int Level = 0;
  // Watches: the "Highest Storm Level Predicted by Day:" block in date order; the year comes
  // from the issue time (a December watch runs into January). Only the issue day and the
  // WatchDaysAfterIssue days after it count; a watch with no day left is not in the lifecycle.
  // A cancellation's "Cancelled Level Predicted:" block is never read.
  std::vector<TWatchDay> Days;
  std::optional<TDateTime> ValidFrom;      // "Valid From:"
  std::optional<TDateTime> ValidTo;        // "Valid To:", or an extension's "Now Valid Until:"
  std::optional<TDateTime> ThresholdTime;  // "Threshold Reached:"
  int ExtendsSerial = 0;                   // "Extension to Serial Number:", 0 when none
  int CancelsSerial = 0;                   // "Cancel Serial Number:", 0 when none
  std::optional<int> ImpactLatitude;       // "poleward of N degrees Geomagnetic Latitude"
  // True when the message takes part in the lifecycle: a watch, warning or alert code with a
  // serial, an issue time and a headline of its family; a watch with at least one day, a
  // warning with its end, a cancellation with the serial it cancels.
  bool InLifecycle = false;
  std::string Text;  // the whole message as sent, line ends and all

  TMessageId Id() const { return {Code, Serial}; }
};

// One reading of the product. Reason is "" when it was read (an empty array reads, with no
// messages); the messages are in the product's order.
struct TMessagesRead {
  bool Stored = true;  // false when LoadMessages found no file
  std::string Reason;
  TReason Why;  // the same as a code
  std::vector<TSpaceMessage> Messages;
};

// Reads the product's bytes. Reasons: "empty", "an HTML page, not JSON", "truncated JSON",
// "not JSON", "unexpected shape" (not an array of objects, an array none of whose objects has
// a "message" text, or nesting deeper than the product's, refused before parsing), "no
// readable values" (messages, but none with a "Space Weather Message Code:" line), "out of
// memory". An element without a "message" text is skipped.
TMessagesRead ReadMessages(const std::string& Bytes);
// "" when Bytes read as the product, else the reason (the retriever's check before storing).
std::string CheckMessages(const std::string& Bytes);
// Reads the stored product at Path. A missing or unreadable file gives Stored false and the
// reason "file not found".
TMessagesRead LoadMessages(const std::string& Path);

// Reads one message's text (the "message" member); ProductId and the fallback issue time are
// the record's. Never fails: what the text lacks stays empty and InLifecycle false.
TSpaceMessage ReadMessage(const std::string& Text, const std::string& ProductId = {},
                          std::optional<TDateTime> RecordTime = std::nullopt);

// The G level a K-index reaches on NOAA's scale: K5 G1 .. K9 G5; 0 below K5.
constexpr int StormLevelOfK(int K) { return K >= 5 && K <= 9 ? K - 4 : 0; }

}  // namespace Geomag
