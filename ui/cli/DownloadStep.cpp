#include "ui/cli/DownloadStep.h"

#include <QString>
#include <atomic>
#include <cstdio>

#include "geomag/net/Retriever.h"
#include "geomag/sky/CloudRetrieval.h"
#include "ui/words/Words.h"

namespace AppMain {

namespace {

void Err(const QString& Text) {
  const QByteArray Bytes = Text.toUtf8();
  std::fwrite(Bytes.constData(), 1, static_cast<size_t>(Bytes.size()), stderr);
}

}  // namespace

TDownloadReports DownloadFirst(AppIni::TSettings& Settings, const Geomag::TDocumentSet& Documents,
                               const TClock& Clock) {
  const Geomag::TRetriever Retriever(Geomag::TRetrievalSettings::From(Settings), Documents, Clock);
  const std::atomic<bool> Never{false};
  TDownloadReports Reports;
  const auto Tell = [](const char* File, const Geomag::TDocReport& r) {
    if (r.Outcome == Geomag::TDocOutcome::Failed)
      Err(QStringLiteral("%1: %2\n").arg(QString::fromLatin1(File), Main::ReportWords(r)));
  };
  Reports.Documents = Retriever.Fetch(Never);
  for (int d = 0; d < 3; ++d) Tell(Geomag::DocumentFileNames[d], Reports.Documents.Doc[d]);
  for (int g = 0; g < Geomag::GfzIndexCount; ++g)
    Tell(Geomag::GfzFileNames[g], Reports.Documents.Gfz[g]);
  // The real-time products too; their failures are told but do not change the exit code.
  if (Settings.Minutes(AppIni::TKey::NowMinutes) > 0) {
    Reports.HaveNow = true;
    Reports.Now = Retriever.FetchNow(Never);
    for (int k = 0; k < Geomag::FeedCount; ++k) Tell(Geomag::FeedFileNames[k], Reports.Now.Feed[k]);
    Tell(Geomag::AuroraGridFileName, Reports.Now.Aurora);
    Tell(Geomag::MessagesFileName, Reports.Now.Messages);
  }
  // The clouds by the window's rules: on, a place set, and due by the stamp.
  const AppIni::TPlace Place = Settings.Place();
  if (Geomag::CloudsDue(Settings, Place, Clock.UTCNow(),
                        Geomag::ReadCloudsStamp(Documents.DataDir() + Geomag::CloudsStampName))) {
    Reports.HaveClouds = true;
    Reports.Clouds = Retriever.FetchClouds(Place.Latitude, Place.Longitude, Never);
    Tell(Geomag::CloudsFileName, Reports.Clouds);
  }
  Reports.Code = Reports.Documents.Result != 0 ? 1 : 0;
  return Reports;
}

}  // namespace AppMain
