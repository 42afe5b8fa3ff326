// The user's place as the window uses it: the Kp in thirds at which aurora can be overhead
// there, and the words that say so.
#pragma once

#include <QString>

#include "support/AppIni.h"

namespace Main {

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
  // The place's name set apart for use inside a sentence (between U+2068 and U+2069), so that
  // a name in a right-to-left script, or one with an unclosed direction mark, leaves the rest of
  // the sentence as it is; "" without a name.
  QString NameInText() const;
  // The label of the chart's line: the place's name, or "You".
  QString LineLabel() const;

 private:
  AppIni::TPlace Place_;
  int Thirds_ = -1;
};

}  // namespace Main
