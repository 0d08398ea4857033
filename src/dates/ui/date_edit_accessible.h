#pragma once
// A date field as screen readers read it: its ten places, blanks for the
// empty ones, and the caret and selection counted in those places, as the
// field shows them. The line edit's own text leaves the blanks out, which
// would put the caret past the end of a shorter text.
#include "platform/ui/line_text_accessible.h"

class DateEdit;

class DateEditAccessible : public LineTextAccessible {
  public:
    explicit DateEditAccessible(DateEdit* field);

  protected:
    QString shownText() const override;
};

// Makes Qt build a DateEditAccessible for every date field; once per run.
void installDateEditAccessibility();
