#include "ui/desktop/StormAlert.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QPainter>
#include <algorithm>

#include "ui/chart/KpChart.h"
#include "ui/words/DateFormat.h"
#include "ui/words/KpText.h"
#include "ui/words/Tonight.h"

namespace Main {

namespace {

struct TTr {
  Q_DECLARE_TR_FUNCTIONS(StormAlert)
};

}  // namespace

QImage TrayIconImage(const Geomag::TKp& Kp, int Size, const TChartTheme& Theme) {
  QImage Image(Size, Size, QImage::Format_ARGB32);
  Image.fill(Qt::transparent);
  QPainter p(&Image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(ToQColor(Theme.KpColor(Kp.Whole())));
  p.drawRoundedRect(QRectF(0, 0, Size, Size), Size / 8.0, Size / 8.0);
  QFont f = QApplication::font();
  f.setBold(true);
  f.setPixelSize(Size * 7 / 8);
  p.setFont(f);
  p.setPen(ToQColor(Kp.Has() ? Theme.TrayInk[static_cast<int>(Kp.Class())] : Theme.TrayInkNone));
  p.drawText(QRect(0, 0, Size, Size), Qt::AlignCenter,
             Kp.Has() ? QString::number(Kp.Whole()) : QStringLiteral("-"));
  return Image;
}

QString KpNowWords(const Geomag::TKp& Present) {
  if (!Present.Has()) return {};
  //: %1 the present Kp in SWPC's notation, as 6+
  return TTr::tr("Kp %1 now", "the present Kp").arg(QString::fromStdString(Present.Notation()));
}

QString TrayToolTip(const TTrayTip& t) {
  const QString Dot = QStringLiteral(" \u00B7 ");
  QStringList First;
  if (!t.Answer.isEmpty())
    First << t.Answer << KpNowWords(t.Present);
  else
    //: %1 the present Kp, as 4.67 (5-); %2 SWPC's class, with the user's word beside it in
    //: another language, as STORM G1
    First << (t.Present.Has() ? TTr::tr("Kp %1 %2", "value, class")
                                    .arg(KpValueText(t.Present), KpClassLabel(t.Present.Whole()))
                              : TTr::tr("Kp -"));
  First << t.Watch;
  //: %1 the hours looked ahead, as 24; %2 the highest Kp in them, as 6.00 (6o)
  QStringList Second{t.Ahead.Has()
                         ? TTr::tr("next %1 h up to %2").arg(t.AheadHours).arg(KpValueText(t.Ahead))
                         //: %1 the hours looked ahead, as 24
                         : TTr::tr("next %1 h: no forecast").arg(t.AheadHours),
                     t.Wind.isEmpty() ? t.ForecastText : t.Wind};
  QStringList Third{t.Sky, t.Coupling};
  if (!t.LookNow.isEmpty()) Third = QStringList{t.LookNow};
  First.removeAll(QString());
  Second.removeAll(QString());
  Third.removeAll(QString());
  QStringList Lines{First.join(Dot), Second.join(Dot), Third.join(Dot)};
  Lines.removeAll(QString());
  return Lines.join(QLatin1Char('\n'));
}

TNotification StormNotification(const Geomag::TStormVerdict& v, const Geomag::TAlertRule& Rule,
                                const QString& PlaceName, double LocalOffset) {
  const Geomag::TKp& Kp = v.Peak.Kp;
  TNotification n;
  const bool Now = v.Peak.Present && !Kp.Predicted();
  if (Rule.ForPlace) {
    n.Summary = PlaceName.isEmpty()
                    ? TTr::tr("Aurora possible overhead at your place")
                    //: %1 the name of the user's place, as Tromsø
                    : TTr::tr("Aurora possible overhead at %1", "a named place").arg(PlaceName);
  } else if (v.Level >= 5) {
    // Each word that agrees with the storm or with Kp has a message of its own.
    n.Summary = Now ? TTr::tr("Geomagnetic storm G%1 now", "%1 the G level, 1 to 5")
                    : TTr::tr("Geomagnetic storm G%1 expected", "%1 the G level, 1 to 5");
    n.Summary = n.Summary.arg(v.Level - 4);
  } else {
    n.Summary = Now ? TTr::tr("Kp %1 now", "%1 the whole Kp, 1 to 4")
                    : TTr::tr("Kp %1 expected", "%1 the whole Kp, 1 to 4");
    n.Summary = n.Summary.arg(v.Level);
  }
  if (Kp.Estimated() && v.Peak.Present) {
    // SWPC's running estimate of the slot under way.
    //: %1 the estimated Kp, as 5.33 (5+); %2 SWPC's class, with the user's word beside it in
    //: another language, as STORM G1
    n.Body = TTr::tr("Kp %1 estimated now: %2", "value, class")
                 .arg(KpValueText(Kp), KpClassLabel(v.Level));
  } else {
    //: %1 the Kp, as 5.33 (5+); %2 observed, estimated or predicted; %3 the slot's local start
    //: with its day, as Mon 5 Jan 21:00; %4 its local end, as 00:00
    n.Body = TTr::tr("Kp %1 %2 %3\u2013%4 local", "value, kind, from, to")
                 .arg(KpValueText(Kp), KindWords(Kp.Kind()),
                      FormatDateTime(WeekdayDateTimePattern(), v.Peak.Slot.Start() + LocalOffset),
                      FormatDateTime(QStringLiteral("hh:nn"), v.Peak.Slot.End() + LocalOffset));
  }
  // Aurora over the place wants darkness: the notification names the dark hours that counted.
  if (v.Dark) {
    n.Body += v.Dark->Whole ? TTr::tr("; dark all night", "the place's dark hours")
                            //: %1 the place's dark hours in local time, as 21:40–05:10
                            : TTr::tr("; dark %1 local").arg(DarkHoursText(*v.Dark, LocalOffset));
  }
  return n;
}

void TNotifier::Send(const TNotification& Note, uint32_t ReplacesId,
                     std::function<void(uint32_t)> Sent) {
  ++SentCount;
  if (ReplacesId != 0) ++ReplacedCount;
  QDBusConnection Bus = QDBusConnection::sessionBus();
  if (!Bus.isConnected()) {
    if (Fallback) Fallback(Note);
    return;
  }
  QDBusMessage Call = QDBusMessage::createMethodCall(
      QStringLiteral("org.freedesktop.Notifications"),
      QStringLiteral("/org/freedesktop/Notifications"),
      QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
  Call << QStringLiteral("Auroscope") << static_cast<uint>(ReplacesId)
       << QStringLiteral("auroscope") << Note.Summary << Note.Body << QStringList() << QVariantMap()
       << -1;
  // Asynchronous, so that a slow or missing service never holds the window.
  auto* Watcher = new QDBusPendingCallWatcher(Bus.asyncCall(Call), this);
  connect(Watcher, &QDBusPendingCallWatcher::finished, this,
          [this, Note, Sent = std::move(Sent)](QDBusPendingCallWatcher* w) {
            if (w->isError() && Fallback) Fallback(Note);
            const QDBusPendingReply<uint> Reply = *w;
            if (!w->isError() && Sent && Reply.isValid()) Sent(Reply.value());
            w->deleteLater();
          });
}

void TNotifier::Close(uint32_t Id) {
  Closed << Id;
  if (Id == 0) return;
  QDBusMessage Call = QDBusMessage::createMethodCall(
      QStringLiteral("org.freedesktop.Notifications"),
      QStringLiteral("/org/freedesktop/Notifications"),
      QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("CloseNotification"));
  Call << static_cast<uint>(Id);
  QDBusConnection::sessionBus().asyncCall(Call);
}

}  // namespace Main
