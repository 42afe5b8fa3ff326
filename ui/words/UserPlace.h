// The user's place as the window uses it: the Kp in thirds at which aurora can be overhead
// there, and the words that say so.
#pragma once

#include <QString>

#include "support/AppIni.h"

namespace Main {

// A name for use inside a sentence: set apart between U+2068 and U+2069 when it holds a
// right-to-left letter or a direction control, so that it leaves the rest of the sentence as it
// is; as it is otherwise, since some fonts draw the two marks as boxes.
QString IsolatedName(const QString& Name);

class TUserPlace {
 public:
  void Set(const AppIni::TPlace& Place);
  const AppIni::TPlace& Place() const { return Place_; }
  bool IsSet() const { return Place_.Set; }
  // The Kp in thirds at which aurora can be overhead (-1: no place, or beyond Kp 9).
  int Thirds() const { return Thirds_; }
  // "aurora overhead possible here from Kp 4.33 (4+)", with ", at this Kp" when Thirds reaches
  // it; "aurora overhead beyond Kp 9 here"; "" without a place.
  QString Text(int Thirds) const;
  // The place's name for use inside a sentence (IsolatedName); "" without a name.
  QString NameInText() const;
  // The label of the chart's line: the place's name, or "You".
  QString LineLabel() const;

 private:
  AppIni::TPlace Place_;
  int Thirds_ = -1;
};

}  // namespace Main
