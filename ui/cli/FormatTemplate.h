// --format: a line of plain text with named fields ("Kp {notation} {class}") for panels that
// run a command and show what it prints (polybar, conky, i3blocks, KDE's command output, GNOME's
// Argos). "{{" and "}}" stand for the braces themselves.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "ui/cli/PanelOutput.h"
#include "ui/model/Snapshot.h"

namespace AppMain {

// A template read once and filled in from each snapshot.
class TFormatTemplate {
 public:
  // Reads Text. On an unknown field, an unclosed "{" or a lone "}", Error says which (naming
  // the field) and the template is empty.
  static TFormatTemplate Parse(const QString& Text, QString& Error);
  // The text with every field filled in from the snapshot, in the program's language (the
  // class and colour stay stable tokens).
  QString Apply(const Main::TSnapshot& Snapshot, const TPanelSettings& Panel) const;

 private:
  struct TPiece {
    QString Literal;
    int Field = -1;  // an index into the field table; -1 for Literal
  };
  std::vector<TPiece> Pieces_;
};

// The fields' names in table order: "kp", "notation", "value", …
QStringList FormatFieldNames();

}  // namespace AppMain
