// The clock: the present instant in UTC and the local offset from UTC, as one object that the
// program's parts are given. The program uses the system clock; tests give a fixed one (which
// they may step), in place before the first display cycle runs.
#pragma once

#include <string>
#include <utility>

#include "support/DateTime.h"
#include "support/RTime.h"

class TClock {
 public:
  virtual ~TClock() = default;
  // The present UTC date and time.
  virtual TDateTime UTCNow() const = 0;
  // Local time minus UTC, in days.
  virtual double LocalUTCOffset() const = 0;
  // The present local date and time.
  virtual TDateTime LocalNow() const { return UTCNow() + LocalUTCOffset(); }
  // Local time minus UTC, in days, at another instant (a daylight-saving change between counts);
  // the present offset unless the clock knows its zone's rules.
  virtual double LocalUTCOffsetAt(TDateTime) const { return LocalUTCOffset(); }
  // The local zone's abbreviation at a UTC instant ("CET", "AEDT"); "" when the zone has none
  // (or gives only its offset, as "+04") or the clock does not know it.
  virtual std::string ZoneAbbreviationAt(TDateTime) const { return {}; }
};

// The system's clock and time zone.
class TSystemClock : public TClock {
 public:
  TDateTime UTCNow() const override { return RTime::UTCNow(); }
  double LocalUTCOffset() const override { return RTime::LocalUTCOffset(); }
  TDateTime LocalNow() const override { return RTime::LocalNow(); }
  double LocalUTCOffsetAt(TDateTime UTC) const override { return RTime::LocalUTCOffsetAt(UTC); }
  std::string ZoneAbbreviationAt(TDateTime UTC) const override {
    return RTime::ZoneAbbreviationAt(UTC);
  }
};

// A clock that stands still at the instant it is set to, with a fixed local offset, or a zone
// whose offset changes at one instant (a daylight-saving change).
class TFixedClock : public TClock {
 public:
  explicit TFixedClock(TDateTime UTC = 0, double OffsetHours = 0)
      : UTC_(UTC), Offset_(OffsetHours / 24.0) {}
  TDateTime UTCNow() const override { return UTC_; }
  void Set(TDateTime UTC, double OffsetHours) {
    UTC_ = UTC;
    Offset_ = OffsetHours / 24.0;
    Change_ = 0;
    Abbreviation_ = AfterAbbreviation_ = std::string();
  }
  // The zone's abbreviations before the change (or always) and after it; "" for none.
  void SetAbbreviations(std::string Before, std::string After = {}) {
    Abbreviation_ = std::move(Before);
    AfterAbbreviation_ = std::move(After);
  }
  // Moves the instant on by Seconds.
  void Step(double Seconds) { UTC_ += Seconds / 86400.0; }
  // From the UTC instant Change on, the offset is AfterHours.
  void SetChange(TDateTime Change, double AfterHours) {
    Change_ = Change;
    After_ = AfterHours / 24.0;
  }
  double LocalUTCOffset() const override { return LocalUTCOffsetAt(UTC_); }
  double LocalUTCOffsetAt(TDateTime UTC) const override {
    return Change_ > 0 && UTC >= Change_ ? After_ : Offset_;
  }
  std::string ZoneAbbreviationAt(TDateTime UTC) const override {
    return Change_ > 0 && UTC >= Change_ ? AfterAbbreviation_ : Abbreviation_;
  }

 private:
  TDateTime UTC_;
  double Offset_;
  TDateTime Change_ = 0;
  double After_ = 0;
  std::string Abbreviation_, AfterAbbreviation_;
};
