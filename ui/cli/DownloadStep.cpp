#include "ui/cli/DownloadStep.h"

#include <QString>
#include <atomic>
#include <cstdio>

#include "geomag/Retriever.h"
#include "ui/words/Words.h"

namespace AppMain {

namespace {

void Err(const QString& Text) {
  const QByteArray Bytes = Text.toUtf8();
  std::fwrite(Bytes.constData(), 1, static_cast<size_t>(Bytes.size()), stderr);
}

}  // namespace

int DownloadFirst(AppIni::TSettings& Settings, const Geomag::TDocumentSet& Documents,
                  const TClock& Clock) {
  const Geomag::TRetriever Retriever(Geomag::TRetrievalSettings::From(Settings), Documents, Clock);
  const std::atomic<bool> Never{false};
  const Geomag::TRetrievalReport Report = Retriever.Fetch(Never);
  for (int d = 0; d < 3; ++d) {
    const auto& r = Report.Doc[d];
    if (r.Outcome == Geomag::TDocOutcome::Failed)
      Err(QStringLiteral("%1: %2\n")
              .arg(QString::fromLatin1(Geomag::DocumentFileNames[d]), Main::ReportWords(r)));
  }
  // The real-time products too; their failures are told but do not change the exit code.
  if (Settings.Minutes(AppIni::TKey::NowMinutes) > 0) {
    const Geomag::TNowReport Now = Retriever.FetchNow(Never);
    for (int k = 0; k < Geomag::FeedCount; ++k) {
      const auto& r = Now.Feed[k];
      if (r.Outcome == Geomag::TDocOutcome::Failed)
        Err(QStringLiteral("%1: %2\n")
                .arg(QString::fromLatin1(Geomag::FeedFileNames[k]), Main::ReportWords(r)));
    }
  }
  return Report.Result != 0 ? 1 : 0;
}

}  // namespace AppMain
