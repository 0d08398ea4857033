#include "platform/ui/screen_reader_names.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QWidget>

#include "platform/core/spoken_name.h"

namespace {

// The captions are set once when the window is built, so a name made at
// the first show holds for the whole run.
void nameIfUnnamed(QWidget& control, const QString& caption) {
    if (control.accessibleName().isEmpty() && !caption.isEmpty()) {
        control.setAccessibleName(QString::fromStdString(spokenName(caption.toStdString())));
    }
}

}  // namespace

void nameForScreenReaders(QWidget& window) {
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (control->window() != &window) {
            continue;
        }
        if (auto* label = qobject_cast<QLabel*>(control)) {
            nameIfUnnamed(*label, label->text());
            if (label->buddy() != nullptr) {
                nameIfUnnamed(*label->buddy(), label->text());
            }
        } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            nameIfUnnamed(*button, button->text().isEmpty() ? button->toolTip() : button->text());
        } else if (auto* group = qobject_cast<QGroupBox*>(control)) {
            nameIfUnnamed(*group, group->title());
        }
    }
}
