#include "ui/cli/CommandLine.h"

#include <unistd.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "geomag/sky/Aurora.h"
#include "geomag/sky/AuroraGrid.h"
#include "geomag/sky/CloudForecast.h"
#include "geomag/sky/Sun.h"
#include "geomag/space/SpaceMessages.h"
#include "geomag/space/StormEpisode.h"
#include "support/Version.h"
#include "ui/cli/AuroraJson.h"
#include "ui/cli/Follow.h"
#include "ui/cli/FormatTemplate.h"
#include "ui/cli/MessagesJson.h"
#include "ui/cli/NextHourJson.h"
#include "ui/cli/PanelOutput.h"
#include "ui/cli/SkyJson.h"
#include "ui/cli/SolarJson.h"
#include "ui/model/ForecastModel.h"
#include "ui/words/DateFormat.h"
#include "ui/words/KpText.h"
#include "ui/words/Words.h"

namespace AppMain {

namespace {

struct TTr {
  Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

void Out(FILE* Stream, const QString& Text) {
  const QByteArray Bytes = Text.toUtf8();
  std::fwrite(Bytes.constData(), 1, static_cast<size_t>(Bytes.size()), Stream);
}

// {"kp": 5, "thirds": 14, "kind": "predicted"}, or null for no value; GFZ's values add
// "source": "GFZ" and "status": "def" or "pre".
TJson ValueJson(const Geomag::TKp& Kp) {
  if (!Kp.Has()) return TJson();
  TJson o = TJson::Object();
  o[QStringLiteral("kp")] = Kp.Whole();
  o[QStringLiteral("thirds")] = Kp.Thirds();
  o[QStringLiteral("kind")] = QString::fromLatin1(Kp.KindName());
  if (Kp.Source() != Geomag::TKpSource::Swpc) {
    o[QStringLiteral("source")] = QString::fromLatin1(Kp.SourceName());
    o[QStringLiteral("status")] = QString::fromLatin1(Kp.StatusName());
  }
  return o;
}

// ValueJson for the days' many values: an object is built once for each value and kind and
// shared by every slot that has it (building one costs more than all else the document needs).
class TValueJsonCache {
 public:
  TJson operator()(const Geomag::TKp& Kp) {
    const int Thirds = Kp.Thirds(), Kind = static_cast<int>(Kp.Kind());
    const int Source = static_cast<int>(Kp.Source());
    if (!Kp.Has() || Thirds < 0 || Thirds > 27 || Kind < 0 || Kind > 2 || Source < 0 || Source > 2)
      return ValueJson(Kp);
    std::shared_ptr<const TJson>& v = Built_[Thirds][Kind][Source];
    if (!v) v = std::make_shared<const TJson>(ValueJson(Kp));
    return TJson::Shared(v);
  }

 private:
  // Thirds 0..27 by kind and source; empty until built.
  std::shared_ptr<const TJson> Built_[28][3][3];
};

// Each source of the document's data with its licence: SWPC always, GFZ Potsdam when its Kp was
// read.
TJson CreditsJson(const Geomag::TDocumentsRead& Read) {
  TJson Credits = TJson::Array();
  const auto Credit = [&Credits](const char* Source, const char* Data, const char* Licence) {
    TJson c = TJson::Object();
    c[QStringLiteral("source")] = QString::fromLatin1(Source);
    c[QStringLiteral("data")] = QString::fromLatin1(Data);
    c[QStringLiteral("licence")] = QString::fromLatin1(Licence);
    Credits.Append(std::move(c));
  };
  Credit("NOAA Space Weather Prediction Center", "Kp, forecasts, real-time products, messages",
         "public domain (U.S. Government work)");
  if (Read.GfzKp.Why.Ok()) Credit("GFZ Potsdam", "Kp and Hp30", "CC BY 4.0");
  return Credits;
}

// "2026-11-04" (formatted directly: the JSON writes hundreds of them).
QString DateText(TDateTime Day) {
  const auto f = DateTime::DecodeDateTime(Day);
  char Text[32];
  std::snprintf(Text, sizeof Text, "%04d-%02d-%02d", int(f.Year), int(f.Month), int(f.Day));
  return QString::fromLatin1(Text);
}

// "4.67 (5-) STORM G1".
QString ValueWords(const Geomag::TKp& Kp) {
  return Main::KpValueText(Kp) + QLatin1Char(' ') + Main::KpClassLabel(Kp);
}

// "2026-11-04 12:00-15:00 UTC".
QString SlotWords(const Geomag::TSlot& Slot) {
  return QStringLiteral("%1 %2:00-%3:00 UTC")
      .arg(DateText(Slot.Day))
      .arg(Slot.StartHour(), 2, 10, QLatin1Char('0'))
      .arg(Slot.EndHour(), 2, 10, QLatin1Char('0'));
}

}  // namespace

namespace {

// The --format fields for --help, from the fields' table, "{kp} {notation} …", on lines
// indented under the option's text and at most 79 columns wide.
QString HelpFieldLines() {
  const QString Indent(17, QLatin1Char(' '));
  QString Text, Line;
  for (const QString& Name : FormatFieldNames()) {
    const QString Field = QLatin1Char('{') + Name + QLatin1Char('}');
    if (!Line.isEmpty() && Indent.size() + Line.size() + 1 + Field.size() > 79) {
      Text += Indent + Line + QLatin1Char('\n');
      Line.clear();
    }
    Line += (Line.isEmpty() ? QString() : QStringLiteral(" ")) + Field;
  }
  if (!Line.isEmpty()) Text += Indent + Line + QLatin1Char('\n');
  return Text;
}

}  // namespace

TCommandLine ParseCommandLine(const QStringList& Args) {
  // Parsed without an application object, so that printing needs no display.
  QCommandLineParser Parser;
  const QCommandLineOption Help({QStringLiteral("h"), QStringLiteral("help")},
                                TTr::tr("Show this help and end."));
  const QCommandLineOption Version({QStringLiteral("v"), QStringLiteral("version")},
                                   TTr::tr("Show the version and end."));
  const QCommandLineOption Print(
      QStringLiteral("print"),
      TTr::tr("Print the present Kp and the coming 24 hours from the stored data, then end."));
  const QCommandLineOption Json(
      QStringLiteral("json"),
      TTr::tr("Print the stored data as one JSON object (see the README), then end."));
  const QCommandLineOption Download(
      QStringLiteral("download"),
      TTr::tr("Download first; with --print or --json, then print. Alone: start the window (or "
              "the running one) and download at once."));
  const QCommandLineOption Waybar(
      QStringLiteral("waybar"),
      TTr::tr("Print one JSON line for waybar's custom module (return-type json), then end."));
  const QCommandLineOption I3blocks(
      QStringLiteral("i3blocks"),
      TTr::tr("Print i3blocks' three lines (full text, short text, colour), then end."));
  const QCommandLineOption Format(
      QStringLiteral("format"),
      TTr::tr("Print the template with its fields filled in ({kp}, {notation}, …), then end."),
      TTr::tr("template"));
  const QCommandLineOption Follow(
      QStringLiteral("follow"),
      TTr::tr("With --waybar, --format or --json: print again whenever the output changes."));
  Parser.addOptions({Help, Version, Print, Json, Download, Waybar, I3blocks, Format, Follow});
  TCommandLine Line;
  //: %1 the --format fields, filled in by the program on lines of their own (keep it where
  //: the list belongs, at the start of a line)
  Line.HelpText = TTr::tr(
      "Usage: auroscope [options]\n"
      "Shows the planetary Kp index: observed, forecast, and storm alerts.\n\n"
      "Options:\n"
      "  -h, --help     Show this help and end.\n"
      "  -v, --version  Show the version and end.\n"
      "  --print        Print the present Kp and the coming 24 hours from the stored data,\n"
      "                 then end.\n"
      "  --json         Print the stored data as one JSON object, then end.\n"
      "  --waybar       Print one JSON line for waybar's custom module, then end.\n"
      "  --i3blocks     Print i3blocks' three lines (full text, short text, colour), then end.\n"
      "  --format TEMPLATE\n"
      "                 Print TEMPLATE with its fields filled in, then end; {{ and }} are\n"
      "                 braces. Fields:\n"
      "%1"
      "  --follow       With --waybar, --format or --json: keep running and print again\n"
      "                 whenever the output changes (from the stored data; no download).\n"
      "  --download     Download first; with a printing option, then print. Alone: start\n"
      "                 the window (or bring up the running one) and download at once.\n\n"
      "Exit codes: 0 every document read (and downloaded, with --download), 1 a document\n"
      "failed (what is stored is still printed), 2 a bad command line; --i3blocks: 33 while\n"
      "the present Kp reaches the alert's threshold.\n");
  // The fields come from the fields' table, so that a new field is listed without a new text.
  Line.HelpText = Line.HelpText.arg(HelpFieldLines());
  if (!Parser.parse(Args)) {
    Line.Error = Parser.errorText();
    return Line;
  }
  if (!Parser.positionalArguments().isEmpty()) {
    //: %1 the argument as the user wrote it
    Line.Error = TTr::tr("Unknown argument '%1'.").arg(Parser.positionalArguments().first());
    return Line;
  }
  Line.Help = Parser.isSet(Help);
  Line.Version = Parser.isSet(Version);
  Line.Print = Parser.isSet(Print);
  Line.Json = Parser.isSet(Json);
  Line.Download = Parser.isSet(Download);
  Line.Waybar = Parser.isSet(Waybar);
  Line.I3blocks = Parser.isSet(I3blocks);
  Line.Follow = Parser.isSet(Follow);
  Line.HasFormat = Parser.isSet(Format);
  Line.Format = Parser.value(Format);
  const int Outputs = int(Line.Print) + int(Line.Json) + int(Line.Waybar) + int(Line.I3blocks) +
                      int(Line.HasFormat);
  if (Outputs > 1 && (Line.Waybar || Line.I3blocks || Line.HasFormat)) {
    Line.Error = TTr::tr("Choose one of --print, --json, --waybar, --i3blocks and --format.");
  } else if (Line.Follow && !(Line.Json || Line.Waybar || Line.HasFormat)) {
    Line.Error = TTr::tr("--follow goes with --waybar, --format or --json.");
  } else if (Line.Follow && Line.Download) {
    Line.Error = TTr::tr(
        "--follow prints the stored data and never downloads: leave out "
        "--download.");
  } else if (Line.HasFormat) {
    TFormatTemplate::Parse(Line.Format, Line.Error);
  }
  return Line;
}

namespace {

// Every source a download asked, with its outcome and reason, in the order asked.
TJson DownloadJson(const Main::TSnapshot& s) {
  TJson List = TJson::Array();
  const auto Add = [&List](const char* File, const Geomag::TDocReport& r) {
    if (r.Outcome == Geomag::TDocOutcome::NotTried) return;
    TJson o = TJson::Object();
    o[QStringLiteral("file")] = QString::fromLatin1(File);
    o[QStringLiteral("outcome")] = QString::fromLatin1(Geomag::OutcomeText(r.Outcome));
    o[QStringLiteral("reason")] = QString::fromStdString(r.Reason);
    List.Append(std::move(o));
  };
  for (int d = 0; d < 3; ++d) Add(Geomag::DocumentFileNames[d], s.Report.Doc[d]);
  if (s.HaveNowReport) {
    for (int k = 0; k < Geomag::FeedCount; ++k) Add(Geomag::FeedFileNames[k], s.NowReport.Feed[k]);
    Add(Geomag::AuroraGridFileName, s.NowReport.Aurora);
    Add(Geomag::MessagesFileName, s.NowReport.Messages);
  }
  if (s.HaveCloudsReport) Add(Geomag::CloudsFileName, s.CloudsReport);
  return List;
}

}  // namespace

bool WindowPossible() {
  const bool X11 = !qEnvironmentVariableIsEmpty("DISPLAY");
  const bool Wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
  const QString Platforms = qEnvironmentVariable("QT_QPA_PLATFORM");
  if (Platforms.trimmed().isEmpty()) return X11 || Wayland;
  for (const QString& Entry : Platforms.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
    // "xcb:display=..." names its own display; "wayland-egl" is Wayland too.
    const QString Name = Entry.section(QLatin1Char(':'), 0, 0).trimmed().toLower();
    if (Name == QStringLiteral("xcb")) {
      if (X11 || Entry.contains(QStringLiteral("display="))) return true;
    } else if (Name.startsWith(QStringLiteral("wayland"))) {
      if (Wayland) return true;
    } else if (!Name.isEmpty()) {
      return true;
    }
  }
  return false;
}

int TellNoDisplay() {
  //: One line on the terminal; the options are not translated
  Out(stderr,
      TTr::tr("auroscope: no display to show the window on; without one, use --print, --json "
              "or --download\n"));
  return 2;
}

QString IsoUtc(TDateTime UTC) {
  const auto f = DateTime::DecodeDateTime(UTC);
  char Time[32];
  std::snprintf(Time, sizeof Time, "T%02d:%02d:%02dZ", int(f.Hour), int(f.Min), int(f.Sec));
  return DateText(DateTime::Trunc(UTC)) + QLatin1String(Time);
}

TJson StatusJsonValue(const Main::TSnapshot& Snapshot) {
  const Geomag::TDocumentsRead& Read = Snapshot.Read;
  const AppIni::TPlace& Place = Snapshot.Place;
  const TDateTime Now = Snapshot.Now;
  TJson Root = TJson::Object();
  Root[QStringLiteral("version")] = QString::fromStdString(Version::VersionText("."));
  Root[QStringLiteral("now")] = IsoUtc(Now);

  TJson Docs = TJson::Array();
  for (Geomag::TDocKind Kind : Geomag::DocKinds) {
    const int d = static_cast<int>(Kind);
    TJson o = TJson::Object();
    o[QStringLiteral("file")] = QString::fromLatin1(Geomag::DocumentFileNames[d]);
    if (Read.Results[d] == 0) {
      o[QStringLiteral("result")] = QStringLiteral("read");
      o[QStringLiteral("reason")] = QString();
    } else if (!Read.Stored[d]) {
      o[QStringLiteral("result")] = QStringLiteral("missing");
      o[QStringLiteral("reason")] = QStringLiteral("not stored");
    } else {
      o[QStringLiteral("result")] = QStringLiteral("unreadable");
      o[QStringLiteral("reason")] = QString::fromStdString(Geomag::ReasonText(Read.Why[d]));
    }
    o[QStringLiteral("issued")] = Read.Issued[d] == 0 ? TJson() : TJson(IsoUtc(Read.Issued[d]));
    Docs.Append(std::move(o));
  }
  Root[QStringLiteral("documents")] = std::move(Docs);

  // The real-time products: each one's state, like the documents'.
  TJson Feeds = TJson::Array();
  for (Geomag::TFeedKind Kind : Geomag::FeedKinds) {
    const int k = static_cast<int>(Kind);
    TJson o = TJson::Object();
    o[QStringLiteral("name")] = QString::fromLatin1(Geomag::FeedNames[k]);
    o[QStringLiteral("file")] = QString::fromLatin1(Geomag::FeedFileNames[k]);
    o[QStringLiteral("result")] = !Read.Feeds.Stored[k]          ? QStringLiteral("missing")
                                  : Read.Feeds.Reason[k].empty() ? QStringLiteral("read")
                                                                 : QStringLiteral("unreadable");
    o[QStringLiteral("reason")] = !Read.Feeds.Stored[k]
                                      ? QStringLiteral("not stored")
                                      : QString::fromStdString(Read.Feeds.Reason[k]);
    Feeds.Append(std::move(o));
  }
  Root[QStringLiteral("feeds")] = std::move(Feeds);
  if (Snapshot.HaveReport) Root[QStringLiteral("download")] = DownloadJson(Snapshot);
  const Geomag::TSolarWind& Wind = Read.Feeds.Wind;
  if (Wind.Any()) {
    TJson w = TJson::Object();
    auto Value = [](bool Has, double v) { return Has ? TJson(v) : TJson(); };
    w[QStringLiteral("time")] = IsoUtc(Wind.Time());
    w[QStringLiteral("age_minutes")] =
        static_cast<qint64>(Geomag::SampleAgeMinutes(Wind.Time(), Snapshot.Now));
    w[QStringLiteral("stale")] = !Geomag::SampleFresh(Wind.Time(), Snapshot.Now);
    w[QStringLiteral("bz")] = Value(Wind.HasField, Wind.Bz);
    w[QStringLiteral("bt")] = Value(Wind.HasField, Wind.Bt);
    w[QStringLiteral("speed")] = Value(Wind.HasSpeed, Wind.Speed);
    Root[QStringLiteral("solar_wind")] = std::move(w);
  } else {
    Root[QStringLiteral("solar_wind")] = TJson();
  }

  Root[QStringLiteral("next_hour")] = NextHourJson(Snapshot);

  const Geomag::TDayTable& Table = Read.Table;
  const Geomag::TKp V = Snapshot.Present();
  if (V.Has()) {
    TJson p = TJson::Object();
    p[QStringLiteral("slot_start")] = IsoUtc(Snapshot.PresentSlot().Start());
    p[QStringLiteral("thirds")] = V.Thirds();
    p[QStringLiteral("kp")] = V.Whole();
    p[QStringLiteral("notation")] = QString::fromStdString(V.Notation());
    p[QStringLiteral("class")] =
        QString::fromLatin1(Geomag::KpClassNames[static_cast<int>(V.Class())]);
    p[QStringLiteral("storm_level")] = V.StormLevel();
    p[QStringLiteral("kind")] = QString::fromLatin1(V.KindName());
    // JSON numbers: 4.67 rather than 4.666666…
    p[QStringLiteral("value")] = V.Value();
    // The minute of SWPC's running estimate, when the present value is one.
    p[QStringLiteral("estimated_at")] =
        Read.HasEstimate ? TJson(IsoUtc(Read.Estimate.Time)) : TJson();
    // Its age, and whether it is old (Geomag::NowFreshMinutes).
    const qint64 EstimateAge = Geomag::SampleAgeMinutes(Read.Estimate.Time, Snapshot.Now);
    p[QStringLiteral("estimate_age_minutes")] = Read.HasEstimate ? TJson(EstimateAge) : TJson();
    p[QStringLiteral("estimate_stale")] =
        Read.HasEstimate ? TJson(!Geomag::SampleFresh(Read.Estimate.Time, Snapshot.Now)) : TJson();
    Root[QStringLiteral("present")] = std::move(p);
  } else {
    Root[QStringLiteral("present")] = TJson();
  }

  TJson Days = TJson::Array();
  TValueJsonCache Values;
  for (int32_t i = 0; i < Table.UTCDateCount; ++i) {
    const auto& r = Table.UTCDateTab[i];
    TJson Day = TJson::Object();
    Day[QStringLiteral("date")] = DateText(r.UTCDate);
    TJson Slots = TJson::Array();
    for (int s = 0; s < 8; ++s)
      Slots.Append(Values(Geomag::TKp::FromTable(r.Segment[s], r.Thirds[s]).From(r.Source[s])));
    Day[QStringLiteral("slots")] = std::move(Slots);
    Day[QStringLiteral("max")] =
        Values(Geomag::TKp::FromTable(r.MaxKp, r.MaxThirds).From(r.MaxSource));
    AddDayRadioJson(Day, r);
    Days.Append(std::move(Day));
  }
  Root[QStringLiteral("days")] = std::move(Days);
  Root[QStringLiteral("credits")] = CreditsJson(Read);

  // The place's nights, worked out once for every part of the document that tells of them.
  const std::vector<Geomag::TNight> PlaceNights =
      Place.Set ? Geomag::NextNights(Place.Latitude, Place.Longitude, Now, 3)
                : std::vector<Geomag::TNight>();
  if (Place.Set) {
    TJson p = TJson::Object();
    const double Geomagnetic = Geomag::GeomagneticLatitude(Place.Latitude, Place.Longitude);
    p[QStringLiteral("name")] = QString::fromStdString(Place.Name);
    p[QStringLiteral("latitude")] = Place.Latitude;
    p[QStringLiteral("longitude")] = Place.Longitude;
    p[QStringLiteral("geomagnetic_latitude")] = std::round(Geomagnetic * 100) / 100;
    const int Needed = Geomag::OverheadKpThirds(Place.Latitude, Place.Longitude);
    p[QStringLiteral("needed_thirds")] = Needed < 0 ? TJson() : Needed;
    Root[QStringLiteral("place")] = std::move(p);
    // The night in progress (or the next) and the two after it, at the place.
    auto Time = [](const Geomag::TDarkness& d, bool From) {
      if (!d.Any()) return TJson();
      return TJson(IsoUtc(From ? d.From : d.To));
    };
    TJson Nights = TJson::Array();
    for (const auto& n : PlaceNights) {
      const Geomag::TNightOutlook o = Geomag::JudgeNight(n, Read.Table, Needed);
      TJson j = TJson::Object();
      j[QStringLiteral("date")] = DateText(n.LocalDate);
      j[QStringLiteral("dark_from")] = Time(n.Dark, true);
      j[QStringLiteral("dark_to")] = Time(n.Dark, false);
      j[QStringLiteral("astronomical_from")] = Time(n.Astronomical, true);
      j[QStringLiteral("astronomical_to")] = Time(n.Astronomical, false);
      j[QStringLiteral("max_thirds")] = o.MaxThirds < 0 ? TJson() : TJson(o.MaxThirds);
      // Beyond the three-day forecast the value is the 27-day outlook's daily maximum.
      j[QStringLiteral("max_from_outlook")] = o.FromOutlook;
      j[QStringLiteral("needed_thirds")] = Needed < 0 ? TJson() : TJson(Needed);
      Nights.Append(std::move(j));
    }
    TJson Tonight = TJson::Object();
    Tonight[QStringLiteral("nights")] = std::move(Nights);
    Root[QStringLiteral("tonight")] = std::move(Tonight);
  } else {
    Root[QStringLiteral("place")] = TJson();
    Root[QStringLiteral("tonight")] = TJson();
  }
  AddAuroraJson(Root, Snapshot, PlaceNights);
  AddSkyJson(Root, Snapshot, PlaceNights);
  AddMessagesJson(Root, Snapshot);
  AddSolarJson(Root, Snapshot);
  return Root;
}

QJsonObject StatusJson(const Main::TSnapshot& Snapshot) {
  return StatusJsonValue(Snapshot).ToQt().toObject();
}

QString StatusText(const Main::TSnapshot& Snapshot) {
  const Geomag::TDocumentsRead& Read = Snapshot.Read;
  const Geomag::TKp V = Snapshot.Present();
  const Geomag::TSlot Present = Snapshot.PresentSlot();
  QString Text;
  if (V.Has()) {
    //: %1 the present UTC slot, as 12-15 UTC; %2 the value, as 6.33 (6+); %3 observed, estimated or
    //: predicted
    Text += TTr::tr("Now (%1): Kp %2, %3\n", "slot, value, kind")
                .arg(SlotWords(Present), ValueWords(V), Main::KindWords(V.Kind()));
  } else {
    //: %1 the present UTC slot, as 12-15 UTC
    Text += TTr::tr("Now (%1): no value stored\n").arg(SlotWords(Present));
  }
  // The highest value of the coming 24 hours after the present slot, and when.
  if (const auto Peak = Geomag::ComingPeak(Read.Table, Snapshot.Now, 24)) {
    //: %1 the highest value, as 6.33 (6+); %2 its UTC slot and day
    Text += TTr::tr("Next 24 hours: up to Kp %1, %2\n", "value, slot")
                .arg(ValueWords(Peak->Kp), SlotWords(Peak->Slot));
  } else if (Read.ForecastIssued() == 0) {
    Text += TTr::tr("Next 24 hours: no forecast stored\n");
  } else {
    // A forecast too old to reach into the coming hours: say how old, in hours up to two days.
    const long Minutes = AgeMinutes(Read.ForecastIssued(), Snapshot.Now);
    const TAgeUnits Age = AgeUnitsOf(Minutes);
    Text += Age.Unit != TAgeUnits::Days
                //: %n the forecast's age in hours
                ? TTr::tr("Next 24 hours: the stored forecast is %n h old; download again\n", "",
                          static_cast<int>(Minutes / 60))
                //: %n the forecast's age in days
                : TTr::tr("Next 24 hours: the stored forecast is %n days old; download again\n", "",
                          Age.Count);
  }
  Text += Read.ForecastIssued() == 0
              ? TTr::tr("No forecast stored\n")
              //: %1 the UTC time it was issued, as 2023-10-08T12:30:00Z
              : TTr::tr("Forecast issued %1\n").arg(IsoUtc(Read.ForecastIssued()));
  Text += TonightPrintLine(Snapshot);
  return Text;
}

namespace {

// RunPrinting without the check that the output arrived.
int PrintAndCode(const TCommandLine& Line, AppIni::TSettings& Settings,
                 const Geomag::TDocumentSet& Documents, const TClock& Clock,
                 const TDownloadStep& Download) {
  if (!Line.Error.isEmpty()) {
    Out(stderr, Line.Error + QStringLiteral("\n\n") + Line.HelpText);
    return 2;
  }
  if (Line.Help) {
    Out(stdout, Line.HelpText);
    return 0;
  }
  if (Line.Version) {
    Out(stdout,
        QStringLiteral("auroscope %1\n").arg(QString::fromStdString(Version::VersionText("."))));
    return 0;
  }
  int Code = 0;
  TDownloadReports Reports;
  if (Line.Download) {
    if (!Download) {
      Out(stderr, TTr::tr("auroscope: --download is not available here\n"));
      return 2;
    }
    Reports = Download(Settings, Documents, Clock);
    Code = Reports.Code;
  }
  // A template read once; the command line was checked already.
  QString Unused;
  const TFormatTemplate Template = TFormatTemplate::Parse(Line.Format, Unused);
  // One line per output for a reader, the JSON indented for a person at a terminal.
  const bool Terminal = ::isatty(STDOUT_FILENO) != 0;
  const TRender Render = [&Line, &Template, Terminal](const Main::TSnapshot& s,
                                                      const AppIni::TSettings& Current) {
    const TPanelSettings Panel = TPanelSettings::From(Current);
    if (Line.Waybar) return QString::fromUtf8(WaybarLine(s)) + QLatin1Char('\n');
    if (Line.HasFormat) return Template.Apply(s, Panel) + QLatin1Char('\n');
    if (Line.I3blocks) return I3BlocksOutput(s, Panel).Text;
    if (Line.Json) {
      const QByteArray j = StatusJsonValue(s).ToJson(Terminal);
      return QString::fromUtf8(j) + (Terminal ? QString() : QStringLiteral("\n"));
    }
    // A download without a window and without a printing option prints nothing.
    return Line.Print ? StatusText(s) : QString();
  };
  if (Line.Follow) return RunFollow(Render, Settings, Documents, Clock);
  // One reading of the files and the clock; the outputs are functions of it.
  Main::TForecastModel Model(nullptr, Settings, Clock, Documents);
  Model.Reload();
  Main::TSnapshot Snapshot = *Model.Snapshot();
  // What the download did, beside what the files hold now.
  Snapshot.HaveReport = Line.Download;
  Snapshot.Report = Reports.Documents;
  Snapshot.HaveNowReport = Reports.HaveNow;
  Snapshot.NowReport = Reports.Now;
  Snapshot.HaveCloudsReport = Reports.HaveClouds;
  Snapshot.CloudsReport = Reports.Clouds;
  if (Snapshot.Read.Result != 0) Code = 1;
  Out(stdout, Render(Snapshot, Settings));
  // i3blocks' urgent state: the storm matters more than a document that failed.
  if (Line.I3blocks && AlertReached(Snapshot, TPanelSettings::From(Settings).Alert)) Code = 33;
  return Code;
}

}  // namespace

int RunPrinting(const TCommandLine& Line, AppIni::TSettings& Settings,
                const Geomag::TDocumentSet& Documents, const TClock& Clock,
                const TDownloadStep& Download) {
  const int Code = PrintAndCode(Line, Settings, Documents, Clock, Download);
  // A follower has told of its own output's end.
  if (Line.Follow && Line.Error.isEmpty() && !Line.Help && !Line.Version) return Code;
  // Output that did not arrive (stdout closed, a full disk) is a failure, not a success.
  if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
    const int Error = errno;
    //: %1 the system's reason, as No space left on device
    Out(stderr, TTr::tr("auroscope: the output could not be written: %1\n")
                    .arg(QString::fromLocal8Bit(std::strerror(Error))));
    return Code == 33 ? 1 : std::max(Code, 1);
  }
  return Code;
}

}  // namespace AppMain
